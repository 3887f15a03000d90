/*
 * Turns a behaviour setting into a staged answer: a delay first, then a stall, then success or
 * failure.
 */
#include "platform/service_script.h"

#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "platform/settings.h"

namespace platform {

ServiceScript ServiceScript::FromSettings(std::string_view name) {
    const Settings& settings = engine::Global<Settings>();
    const std::string& behaviour = settings.Text(name);
    if (behaviour == "ok") return {};
    if (behaviour == "fail") return {.fails = true};
    if (behaviour == "stall") return {.stalls = true};
    // Settings::Set lets a Behaviour be only one of the three words or a number, so a number is
    // left here.
    return {.delaySeconds = static_cast<float>(settings.Number(name))};
}

engine::Task<bool> ServiceScript::Answer() const {
    if (delaySeconds > 0) co_await engine::RealSeconds(delaySeconds);
    while (stalls) co_await engine::NextFrame();
    co_return !fails;
}

engine::Task<bool> ServiceScript::AnswerWithin(float seconds) const {
    const engine::Task<bool> answer = Answer();
    const double deadline = engine::Time::RealNow() + seconds;
    // Ends at the answer or the deadline, whichever is first: a delay of 12 within 10 seconds
    // gives false.
    co_await engine::Until([&] { return !answer.IsRunning() || engine::Time::RealNow() >= deadline; });
    // Without this a stalled answer would go on waiting after its caller has given up.
    answer.Stop();
    co_return answer.HasSucceeded() && answer.Result();
}

}  // namespace platform
