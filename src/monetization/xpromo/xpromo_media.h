#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/media/ogg_clip.h"
#include "engine/render/pixel_image.h"
#include "platform/http.h"

namespace vantorel::xpromo {

/// What the game's own client fetches and decodes of a campaign's media.
inline constexpr std::size_t kMostPictureBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMostClipBytes = 16 * 1024 * 1024;
inline constexpr float kRequestSeconds = 10;
inline constexpr int kMostPictureSide = 2048;
inline constexpr engine::ClipLimits kClipLimits{
    .maxWidth = 1280, .maxHeight = 720, .maxSeconds = 60, .maxFrames = 1800};

/// One request to `Global<platform::PromoMedia>()`, within the caps: a HEAD, or a GET of at most `maxBytes`. An
/// address that is not a web address, or that was refused earlier in this run, fails before anything is asked.
Task<platform::HttpResponse> RequestMedia(std::string url, bool headOnly, std::size_t maxBytes);

/// Remembers, for the rest of the run, that `url` answered with what is not a picture or clip within the caps, so
/// that it is never fetched again: asking would only bring the same megabytes back. A failed connection is not this.
void Refuse(const std::string& url);

/// Downloads and decodes a picture. Null, after logging why, when it fails or is not a picture within the caps; in the
/// second case the address is refused.
Task<std::shared_ptr<engine::Pixels>> DownloadPicture(std::string url);

/// Downloads a clip and reads its headers. Null, after logging why, when it fails or is not a clip within the caps; in
/// the second case the address is refused.
Task<std::shared_ptr<engine::OggClip>> DownloadClip(std::string url);

}  // namespace vantorel::xpromo
