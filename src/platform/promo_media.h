#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "platform/http.h"

namespace platform {

/// Where the media of cross-promotion come from. Only a GET or a HEAD is asked for, by address; the answer holds the
/// bytes and the Content-Type. It always ends, and never throws.
class PromoMedia {
public:
    virtual ~PromoMedia() = default;
    virtual engine::Task<HttpResponse> Fetch(HttpRequest request) = 0;
};

/// Without a server: the shipped sample picture and clip, each at one fixed address, with a Content-Type told by
/// their first bytes. Any other address fails. Nothing of the address names a file.
class LocalPromoMedia : public PromoMedia {
public:
    static constexpr char kPictureUrl[] = "https://xpromo.vantorel.example/sample.png";
    static constexpr char kClipUrl[] = "https://xpromo.vantorel.example/sample.ogv";

    engine::Task<HttpResponse> Fetch(HttpRequest request) override;
};

/// With the server that the setting "xpromo.url" names: fetches through `Global<Http>()` what lies under that base,
/// and refuses every other address.
class WebPromoMedia : public PromoMedia {
public:
    /// A base without a closing "/" is given one.
    explicit WebPromoMedia(std::string server);

    engine::Task<HttpResponse> Fetch(HttpRequest request) override;
    /// Whether `url` is a web address under `base`, which ends in "/", with no dot segment that climbs out of it.
    static bool IsUnder(const std::string& url, const std::string& base);

private:
    std::string base;
};

/// The media type that a file's first bytes show: "image/png", "image/jpeg", "video/ogg", or
/// "application/octet-stream".
std::string MediaTypeOf(std::string_view bytes);

}  // namespace platform
