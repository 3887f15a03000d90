/*
 * Fetches campaign pictures and clips and decodes them within fixed caps. Both downloads go
 * through RequestMedia, which turns away an address before the network is asked, and both hand
 * back null on failure. They share one set of refused addresses, which grows when a reply is too
 * long or does not decode, and which RequestMedia reads before each request.
 */
#include "monetization/xpromo/xpromo_media.h"

#include <set>

#include "engine/base/log.h"
#include "engine/render/picture.h"
#include "engine/runtime/global.h"
#include "platform/promo_media.h"
#include "platform/url_opener.h"

namespace vantorel::xpromo {
namespace {

/// The addresses refused in this run.
struct RefusedMedia {
    std::set<std::string, std::less<>> urls;
};

}  // namespace

void Refuse(const std::string& url) {
    Global<RefusedMedia>().urls.insert(url);
}

Task<platform::HttpResponse> RequestMedia(std::string url, bool headOnly, std::size_t maxBytes) {
    if (!platform::IsWebUrl(url)) co_return platform::HttpResponse{.error = "not a web address"};
    if (Global<RefusedMedia>().urls.contains(url)) co_return platform::HttpResponse{.error = "refused earlier"};
    platform::HttpRequest request;
    request.url = std::move(url);
    request.headOnly = headOnly;
    request.timeoutSeconds = kRequestSeconds;
    request.maxReplyBytes = maxBytes;
    platform::HttpResponse response = co_await Global<platform::PromoMedia>().Fetch(std::move(request));
    co_return response;
}

Task<std::shared_ptr<engine::Pixels>> DownloadPicture(std::string url) {
    const platform::HttpResponse response = co_await RequestMedia(url, false, kMostPictureBytes);
    // This stands before the return below, so an over-long reply is remembered, while a request
    // that failed for another reason leaves the address free to be tried again.
    if (response.tooLong) Refuse(url);
    if (!response.Ok()) {
        LogError("Error downloading image: {}", response.error);
        co_return nullptr;
    }
    std::optional<engine::Pixels> pixels = engine::DecodePicture(response.body, kMostPictureSide);
    if (!pixels) {
        LogError("{} is not an image or video", url);
        Refuse(url);
        co_return nullptr;
    }
    co_return std::make_shared<engine::Pixels>(std::move(*pixels));
}

Task<std::shared_ptr<engine::OggClip>> DownloadClip(std::string url) {
    platform::HttpResponse response = co_await RequestMedia(url, false, kMostClipBytes);
    if (response.tooLong) Refuse(url);
    if (!response.Ok()) {
        LogError("Error downloading video: {}", response.error);
        co_return nullptr;
    }
    try {
        // The clip takes the downloaded bytes over instead of copying them. Its constructor
        // reports unusable data by throwing ClipError, which becomes a refusal and a null here.
        co_return std::make_shared<engine::OggClip>(std::move(response.body), kClipLimits);
    } catch (const engine::ClipError& error) {
        LogError("{} is not an image or video: {}", url, error.what());
        Refuse(url);
        co_return nullptr;
    }
}

}  // namespace vantorel::xpromo
