#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace platform {

struct HttpRequest {
    std::string url;
    /// With fields the request is a form POST; without, a GET.
    std::map<std::string, std::string> form;
    /// A HEAD: only the reply's headers are asked for, and the body stays empty. Takes no form.
    bool headOnly = false;
    /// A GET or HEAD follows up to 5 redirects, to http or https addresses only.
    bool followRedirects = true;
    /// For the whole request; 0 for no limit.
    float timeoutSeconds = 10;
    /// Above 0, the request fails once fewer than `leastBytesPerSecond` have arrived on average over this long,
    /// however long it has run: for downloads, which a trickle must not hold for ever.
    float stallSeconds = 0;
    long leastBytesPerSecond = 1;
    /// A longer reply fails the request, and so does a Content-Length beyond it, before anything is received.
    std::size_t maxReplyBytes = 8 * 1024 * 1024;
    /// When given, takes the body piece by piece as it arrives, and the response's body stays empty: a large reply is
    /// never held whole. Returning false fails the request.
    std::function<bool(std::string_view piece)> receive;
};

/// How much of a reply has arrived.
struct HttpProgress {
    std::size_t received = 0;
    /// What the reply's Content-Length promised, if it said.
    std::optional<std::size_t> expected;
};

struct HttpResponse {
    /// 0 when no reply arrived.
    int status = 0;
    /// Empty unless Ok.
    std::string body;
    /// The reply's Content-Type header as it came, or empty without one.
    std::string contentType;
    /// Why the request failed: no network, a time-out, a bad certificate, a status outside 2xx. Holds no form field.
    std::string error;
    /// The reply went on beyond the request's `maxReplyBytes`: a failure that asking again would only repeat.
    bool tooLong = false;

    bool Ok() const { return error.empty(); }
};

/// Sends the request through `Global<Http>()`. It always ends, and never throws. Name the request before awaiting:
///
///     HttpRequest request{.url = address};
///     const HttpResponse response = co_await Fetch(request);
engine::Task<HttpResponse> Fetch(HttpRequest request);

/// A request under way. Destroying it abandons the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    /// Does what can be done without waiting, and returns the response once there is one.
    virtual std::optional<HttpResponse> Poll() = 0;
    virtual HttpProgress Progress() const = 0;
};

class Http {
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
    /// How many of the calls that it sent are still alive: where frames are simulated, time waits for them.
    virtual int CallsUnderWay() const = 0;
};

class CurlHttp : public Http {
public:
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
    int CallsUnderWay() const override { return *underWay; }

private:
    /// Shared with the calls, which may outlive this.
    std::shared_ptr<std::atomic<int>> underWay = std::make_shared<std::atomic<int>>(0);
};

}  // namespace platform
