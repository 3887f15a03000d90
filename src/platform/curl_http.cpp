#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/http.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

/// libcurl brings a network stack of some thirty libraries with it, each of which would be loaded before the
/// program's first line. So it is loaded by the first request, and called through this.
struct Curl {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_escape) easy_escape = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Loading it again only counts the loads; it is never unloaded, since its name look-ups may still run.
std::optional<Curl> LoadCurl(std::string& error) {
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        error = fmt::format("Cannot load the network library: {}", dlerror());
        return std::nullopt;
    }
    Curl curl;
    const bool complete =
        Find(library, "curl_easy_init", curl.easy_init) && Find(library, "curl_easy_setopt", curl.easy_setopt) &&
        Find(library, "curl_easy_getinfo", curl.easy_getinfo) && Find(library, "curl_easy_escape", curl.easy_escape) &&
        Find(library, "curl_easy_strerror", curl.easy_strerror) &&
        Find(library, "curl_easy_cleanup", curl.easy_cleanup) && Find(library, "curl_free", curl.free) &&
        Find(library, "curl_multi_init", curl.multi_init) &&
        Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
        Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
        Find(library, "curl_multi_perform", curl.multi_perform) &&
        Find(library, "curl_multi_info_read", curl.multi_info_read) &&
        Find(library, "curl_multi_strerror", curl.multi_strerror) &&
        Find(library, "curl_multi_cleanup", curl.multi_cleanup);
    if (!complete) {
        error = "The network library lacks a function";
        return std::nullopt;
    }
    return curl;
}

/// Where the library cannot be loaded, every request fails at once.
class FailedCall : public HttpCall {
public:
    explicit FailedCall(std::string error) : error(std::move(error)) {}
    std::optional<HttpResponse> Poll() override { return HttpResponse{.error = error}; }
    HttpProgress Progress() const override { return {}; }

private:
    std::string error;
};

class CurlCall : public HttpCall {
public:
    CurlCall(const Curl& library, const HttpRequest& request, std::shared_ptr<std::atomic<int>> underWay)
        : curl(library), underWay(std::move(underWay)), maxReplyBytes(request.maxReplyBytes), receive(request.receive) {
        ++*this->underWay;
        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (request.timeoutSeconds > 0) {
            curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        }
        if (request.stallSeconds > 0) {
            // Less than that on average for that long is a stall; curl counts in whole seconds.
            curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, request.leastBytesPerSecond));
            curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(request.stallSeconds)));
        }
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
        curl.easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.headOnly) {
            curl.easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (!request.form.empty()) {
            curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(request.form).c_str());
        }
        // Only a GET or a HEAD follows redirects: a form may hold a token.
        if ((request.form.empty() || request.headOnly) && request.followRedirects) {
            curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        }
        curl.multi_add_handle(multi, easy);
    }

    ~CurlCall() override {
        --*underWay;
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.multi_cleanup(multi);
    }

    std::optional<HttpResponse> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl.multi_perform(multi, &count)) {
            return HttpResponse{.error = curl.multi_strerror(code)};
        }
        const CURLMsg* message = curl.multi_info_read(multi, &count);
        if (!message) return std::nullopt;
        return Finish(message->data.result);
    }

    HttpProgress Progress() const override {
        curl_off_t expected = -1;
        curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        HttpProgress progress{.received = received};
        if (expected >= 0) progress.expected = static_cast<std::size_t>(expected);
        return progress;
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* receiver) {
        auto& call = *static_cast<CurlCall*>(receiver);
        if (call.received + size > call.maxReplyBytes) {
            call.tooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        call.received += size;
        long status = 0;
        call.curl.easy_getinfo(call.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return size;  // An error page is no part of what was asked for.
        if (!call.receive) {
            call.body.append(data, size);
        } else if (!call.receive({data, size})) {
            return CURL_WRITEFUNC_ERROR;
        }
        return size;
    }

    std::string Escape(const std::string& text) const {
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl.easy_escape(easy, text.c_str(), static_cast<int>(text.size())), curl.free);
        return escaped ? escaped.get() : "";
    }

    std::string Encode(const std::map<std::string, std::string>& form) const {
        std::string text;
        for (const auto& [name, value] : form) {
            text += fmt::format("{}{}={}", text.empty() ? "" : "&", Escape(name), Escape(value));
        }
        return text;
    }

    HttpResponse Finish(CURLcode result) {
        long code = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        if ((result == CURLE_WRITE_ERROR && tooLong) || result == CURLE_FILESIZE_EXCEEDED) {
            return {.status = status, .error = "The reply is too long", .tooLong = true};
        }
        if (result == CURLE_WRITE_ERROR) return {.status = status, .error = "The reply could not be kept"};
        if (result != CURLE_OK) return {.status = status, .error = curl.easy_strerror(result)};
        if (status / 100 != 2) return {.status = status, .error = fmt::format("HTTP status {}", status)};
        const char* type = nullptr;
        curl.easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        return {.status = status, .body = std::move(body), .contentType = type ? type : ""};
    }

    const Curl curl;
    std::shared_ptr<std::atomic<int>> underWay;
    CURL* easy = curl.easy_init();
    CURLM* multi = curl.multi_init();
    std::size_t maxReplyBytes;
    std::function<bool(std::string_view)> receive;
    std::size_t received = 0;
    bool tooLong = false;
    std::string body;
};

}  // namespace

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) {
    std::string error;
    if (const std::optional<Curl> curl = LoadCurl(error)) return std::make_unique<CurlCall>(*curl, request, underWay);
    return std::make_unique<FailedCall>(std::move(error));
}

}  // namespace platform
