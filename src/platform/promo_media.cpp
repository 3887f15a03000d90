/*
 * Fetches cross-promotion media from two shipped assets or from one media server. Both classes
 * answer failures they detect themselves with an HttpResponse that carries an error, so callers
 * treat them alike. The web variant checks the address with IsUnder before anything is sent.
 */
#include "platform/promo_media.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/asset_files.h"
#include "engine/base/log.h"
#include "platform/url_opener.h"

namespace platform {

std::string MediaTypeOf(std::string_view bytes) {
    // Bytes shorter than a signature do not match it, so an empty file ends at the general type.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    if (bytes.starts_with("OggS")) return "video/ogg";
    return "application/octet-stream";
}

engine::Task<HttpResponse> LocalPromoMedia::Fetch(HttpRequest request) {
    // The two addresses are known, and so are their files: the address only picks one of them.
    const char* asset = request.url == kPictureUrl ? "xpromo/sample.png"
                        : request.url == kClipUrl  ? "xpromo/sample.ogv"
                                                   : nullptr;
    if (!asset) co_return HttpResponse{.status = 404, .error = "HTTP status 404"};
    std::string bytes = engine::ReadAsset(asset);
    // A HEAD carries no body, so the limit does not apply to it.
    if (bytes.size() > request.maxReplyBytes && !request.headOnly) {
        co_return HttpResponse{.status = 200, .error = "The reply is too long", .tooLong = true};
    }
    // The type is read before the bytes are moved into the body.
    HttpResponse response{.status = 200, .contentType = MediaTypeOf(bytes)};
    if (!request.headOnly) response.body = std::move(bytes);
    co_return response;
}

WebPromoMedia::WebPromoMedia(std::string server) : base(std::move(server)) {
    // The closing slash keeps a base of "media" from also matching "media-old/a.png".
    if (!base.ends_with("/")) base += "/";
}

bool WebPromoMedia::IsUnder(const std::string& url, const std::string& base) {
    if (!IsWebUrl(url) || !IsWebUrl(base) || !base.ends_with("/") || !url.starts_with(base)) return false;
    // The path below the base, whose dot segments the client would otherwise resolve to somewhere above it.
    const std::string_view rest = std::string_view(url).substr(base.size());
    // Dots in a query or fragment do not climb, so only the path is examined.
    const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
    if (path.empty() || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string segment(path.substr(start, end - start));
        for (char& letter : segment) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // "a/../b" fails at its second segment. Lower-casing lets one search find both "%2e" and
        // "%2E", and an encoded dot is refused even inside a name such as "a%2Eb".
        if (segment == "." || segment == ".." || segment.find("%2e") != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

engine::Task<HttpResponse> WebPromoMedia::Fetch(HttpRequest request) {
    if (!IsUnder(request.url, base)) {
        co_return HttpResponse{.error = fmt::format("{} is not under the media server {}", request.url, base)};
    }
    // A redirect could lead anywhere.
    request.followRedirects = false;
    co_return co_await platform::Fetch(std::move(request));
}

}  // namespace platform
