#include "platform/http.h"

#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "platform/device.h"

namespace platform {

engine::Task<HttpResponse> Fetch(HttpRequest request) {
    if (!engine::Global<Device>().IsNetworkReachable()) co_return HttpResponse{.error = "The network is unreachable"};
    const std::unique_ptr<HttpCall> call = engine::Global<Http>().Send(request);
    while (true) {
        if (auto response = call->Poll()) co_return std::move(*response);
        co_await engine::NextFrame();
    }
}

}  // namespace platform
