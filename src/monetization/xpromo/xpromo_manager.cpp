/*
 * Shows cross-promotion popups in two ways. XpromoManager downloads its picture when asked to show
 * and opens the popup once it arrives. XpromoV2Manager works ahead: PrepareXPromo finds out
 * whether the creative is an image or a video and downloads it, ShowPopup opens only what is
 * ready, and closing the popup drops the media, so the next showing needs a new PrepareXPromo.
 */
#include "monetization/xpromo/xpromo_manager.h"

#include "core/analytics/analytics.h"
#include "core/services/attribution.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "monetization/xpromo/xpromo_media.h"
#include "monetization/xpromo/xpromo_popups.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

constexpr char kImpression[] = "xpromo_impression_full_screen";

}  // namespace

const XPromoCampaign* XpromoManager::GetCurrentCampaign() const {
    return Global<XPromoConfig>().CurrentCampaign();
}

void XpromoManager::ShowPopup() {
    Log("Show popup");
    // One download for each showing, and one popup at a time.
    if (currentPopup || download.IsRunning() || !GetCurrentCampaign()) return;
    download = DownloadAndShow(Global<XPromoConfig>().CurrentImageUrl());
}

// The address is taken by value because the coroutine goes on after its caller has returned, when
// a reference to the temporary would dangle.
Task<> XpromoManager::DownloadAndShow(std::string imageUrl) {
    std::shared_ptr<engine::Pixels> picture = co_await xpromo::DownloadPicture(imageUrl);
    // Asked again after the wait, as the campaign may have ended or changed during the download.
    const XPromoCampaign* campaign = GetCurrentCampaign();
    if (!picture || !campaign) co_return;
    currentPopup = XPromoPopup::Create(std::move(picture), *campaign);
}

const XPromoV2Campaign* XpromoV2Manager::GetCurrentCampaign() const {
    return Global<XPromoConfig>().CurrentV2Campaign();
}

void XpromoV2Manager::PrepareXPromo() {
    std::string url = Global<XPromoConfig>().CurrentCreativeUrl();
    // Switched off, no campaign is named: there is nothing to ask for.
    if (!GetCurrentCampaign() || url.empty()) return;
    // One preparation runs at a time, and media already held for this address is not fetched
    // twice. A new address passes the test and replaces it.
    if (preparing.IsRunning() || (isDownload && url == preparedUrl)) return;
    preparing = Prepare(std::move(url));
}

Task<> XpromoV2Manager::Prepare(std::string url) {
    Log("Start Prepare");
    const platform::HttpResponse head = co_await xpromo::RequestMedia(url, true, 0);
    if (!head.Ok()) {
        LogError("Error checking media type for {}: {}", url, head.error);
        co_return;
    }
    if (head.contentType.starts_with("image")) {
        Log("{} is an image", url);
        promoType = PromoType::Image;
        // Cleared before the wait, so ShowPopup cannot open older media under the new type. It is
        // set again only when the picture is stored; after a failure it stays false and the next
        // PrepareXPromo tries again.
        isDownload = false;
        std::shared_ptr<engine::Pixels> picture = co_await xpromo::DownloadPicture(url);
        if (!picture) {
            promoType = PromoType::None;
            co_return;
        }
        popupTexture = std::move(picture);
        preparedUrl = url;
        isDownload = true;
    } else if (head.contentType.starts_with("video")) {
        Log("{} is a video", url);
        Log("Start download Video");
        promoType = PromoType::Video;
        isDownload = false;
        std::shared_ptr<engine::OggClip> video = co_await xpromo::DownloadClip(url);
        if (!video) {
            promoType = PromoType::None;
            co_return;
        }
        Log("Video prepare completed");
        // Length and sound are taken before the move below, which leaves the local pointer empty.
        clipTime = static_cast<float>(video->Info().Seconds());
        Log("Video clip time: {}", clipTime);
        clipSound = video->DecodeSound();
        clip = std::move(video);
        preparedUrl = url;
        isDownload = true;
    } else {
        Log("{} is not an image or video", url);
        xpromo::Refuse(url);
        promoType = PromoType::None;
    }
}

void XpromoV2Manager::ShowPopup() {
    Log("Show popup");
    if (!GetCurrentCampaign() || !isDownload) return;
    if (promoType == PromoType::Image && popupTexture) {
        CreatePopup().Open(popupTexture);
    } else if (promoType == PromoType::Video && clip) {
        CreatePopup().Open(clip, clipSound, clipTime);
    } else {
        // Nothing was opened, so no impression may be reported.
        return;
    }
    AdjustEventsManager::CallCustomEvent(AdjustEventsManager::adjustEventXPromoImpression, kImpression,
                                         "XPromoV2 screen just appears");
    FirebaseManager::SendEvent(kImpression);
}

XPromoV2Popup& XpromoV2Manager::CreatePopup() {
    // A popup still alive is used again, with its closing callback already set.
    if (currentPopup) return *currentPopup;
    XPromoV2Popup& popup = XPromoV2Popup::Create();
    // The callback holds a bare pointer to this manager, which must therefore outlive the popup.
    popup.OnPromoClosed = [this] { OnPromoClosed(); };
    currentPopup = popup;
    return popup;
}

void XpromoV2Manager::OnPromoClosed() {
    Global<platform::StoredSettings>().SetInt(kDueKey, 0);
    promoType = PromoType::None;
    // With this false, PrepareXPromo downloads again even for the same address, so preparedUrl can
    // keep its old value.
    isDownload = false;
    clip.reset();
    clipSound.reset();
    popupTexture.reset();
}

}  // namespace vantorel
