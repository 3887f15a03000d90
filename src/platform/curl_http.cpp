#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/http.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

class CurlCall : public HttpCall {
public:
    explicit CurlCall(const HttpRequest& request) : maxReplyBytes(request.maxReplyBytes) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (request.timeoutSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        }
        if (request.stallSeconds > 0) {
            // Less than a byte a second for that long is a stall; curl counts in whole seconds.
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(request.stallSeconds)));
        }
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.headOnly) {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (!request.form.empty()) {
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(request.form).c_str());
        }
        // Only a GET or a HEAD follows redirects: a form may hold a token.
        if ((request.form.empty() || request.headOnly) && request.followRedirects) {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        }
        curl_multi_add_handle(multi, easy);
    }

    ~CurlCall() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    std::optional<HttpResponse> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &count)) {
            return HttpResponse{.error = curl_multi_strerror(code)};
        }
        const CURLMsg* message = curl_multi_info_read(multi, &count);
        if (!message) return std::nullopt;
        return Finish(message->data.result);
    }

    HttpProgress Progress() const override {
        curl_off_t expected = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        HttpProgress progress{.received = body.size()};
        if (expected >= 0) progress.expected = static_cast<std::size_t>(expected);
        return progress;
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* receiver) {
        auto& call = *static_cast<CurlCall*>(receiver);
        if (call.body.size() + size > call.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        call.body.append(data, size);
        return size;
    }

    std::string Escape(const std::string& text) const {
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())), curl_free);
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
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        if (result == CURLE_WRITE_ERROR) return {.status = status, .error = "The reply is too long"};
        if (result != CURLE_OK) return {.status = status, .error = curl_easy_strerror(result)};
        if (status / 100 != 2) return {.status = status, .error = fmt::format("HTTP status {}", status)};
        const char* type = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        return {.status = status, .body = std::move(body), .contentType = type ? type : ""};
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::size_t maxReplyBytes;
    std::string body;
};

}  // namespace

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<CurlCall>(request);
}

}  // namespace platform
