/*
 * Answers requests from a function instead of a network: Send settles the outcome at once, and the
 * call holds it back until its time has come.
 */
#include "platform/scripted_http.h"

#include "engine/runtime/time.h"

namespace platform {
namespace {

class ScriptedCall : public HttpCall {
public:
    ScriptedCall(HttpResponse response, float delaySeconds)
        : response(std::move(response)), due(engine::Time::RealNow() + delaySeconds) {}

    std::optional<HttpResponse> Poll() override {
        // Strictly later, so even a delay of 0 needs the clock to move on after Send.
        if (engine::Time::RealNow() > due) return response;
        return std::nullopt;
    }

private:
    HttpResponse response;
    double due;
};

}  // namespace

std::unique_ptr<HttpCall> ScriptedHttp::Send(const HttpRequest& request) {
    requests.push_back(request);
    // With a delay of 5 and a time-out of 3, the server is not asked and the error comes after 3
    // seconds. Equal times also time out.
    if (delaySeconds < request.timeoutSeconds) return std::make_unique<ScriptedCall>(server(request), delaySeconds);
    return std::make_unique<ScriptedCall>(HttpResponse{.error = "Timeout was reached"}, request.timeoutSeconds);
}

}  // namespace platform
