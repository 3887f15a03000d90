#pragma once

#include <functional>
#include <vector>

#include "platform/http.h"

namespace platform {

/// A network without sockets, on frame time: `Provide<Http>(std::make_unique<ScriptedHttp>(server))`.
class ScriptedHttp : public Http {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;
    explicit ScriptedHttp(Server server) : server(std::move(server)) {}
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

    /// How long a reply takes. A request with a shorter time-out times out.
    float delaySeconds = 0;
    std::vector<HttpRequest> requests;

private:
    Server server;
};

}  // namespace platform
