#include "platform/http.h"

#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "platform/device.h"

namespace platform {

engine::Task<HttpResponse> Fetch(HttpRequest request) {
    if (!engine::Global<Device>().IsNetworkReachable()) co_return HttpResponse{.error = "The network is unreachable"};
    const std::unique_ptr<HttpCall> call = engine::Global<Http>().Send(request);
    // The network library keeps the time limit by the machine's clock. It holds by the game's as well, which is the
    // one that the player waits by and that decides what comes next, and which runs ahead where frames are simulated.
    const double deadline = engine::Time::RealNow() + request.timeoutSeconds;
    while (true) {
        if (auto response = call->Poll()) co_return std::move(*response);
        if (request.timeoutSeconds > 0 && engine::Time::RealNow() >= deadline) {
            co_return HttpResponse{.error = "No answer came within the time limit"};
        }
        co_await engine::NextFrame();
    }
}

}  // namespace platform
