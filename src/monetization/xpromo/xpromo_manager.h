#pragma once

#include <memory>
#include <string>

#include "core/model/xpromo_campaigns.h"
#include "core/prelude.h"
#include "engine/audio/audio_output.h"
#include "engine/base/ref.h"
#include "engine/media/ogg_clip.h"
#include "engine/render/pixel_image.h"
#include "engine/tasks/task.h"

namespace vantorel {

class XPromoPopup;
class XPromoV2Popup;

/// The first generation of cross-promotion: a popup with the campaign's picture and a button to its store page,
/// asked for at moments of progress. Reached as Global<XpromoManager>().
class XpromoManager : public Owner {
public:
    /// Downloads the active campaign's picture and then shows it. Does nothing without an active campaign, or while
    /// a popup of this kind is up or on its way.
    void ShowPopup();
    /// The first campaign with the active name, or null.
    const XPromoCampaign* GetCurrentCampaign() const;
    /// The popup on screen, if any.
    Ref<XPromoPopup> CurrentPopup() const { return currentPopup; }
    bool IsDownloading() const { return download.IsRunning(); }

private:
    Task<> DownloadAndShow(std::string imageUrl);

    Ref<XPromoPopup> currentPopup;
    Task<> download;
};

/// The second generation: a full-screen picture or clip, prepared ahead when the lobby opens with the due flag set,
/// and shown, if ready, when asked. Reached as Global<XpromoV2Manager>().
class XpromoV2Manager : public Owner {
public:
    enum class PromoType { None = 0, Video = 1, Image = 2 };

    /// The stored setting that says a promotion is due: 1 for yes.
    static constexpr char kDueKey[] = "OpenV2Popup";

    /// Asks for the active creative's media type, then downloads and prepares it. A preparation under way goes on,
    /// and a creative that is ready is not fetched again.
    void PrepareXPromo();
    /// Shows the prepared creative; never waits for the network.
    void ShowPopup();
    const XPromoV2Campaign* GetCurrentCampaign() const;

    PromoType Type() const { return promoType; }
    bool IsDownload() const { return isDownload; }
    bool IsPreparing() const { return preparing.IsRunning(); }
    float ClipTime() const { return clipTime; }
    Ref<XPromoV2Popup> CurrentPopup() const { return currentPopup; }

private:
    Task<> Prepare(std::string url);
    XPromoV2Popup& CreatePopup();
    void OnPromoClosed();

    PromoType promoType = PromoType::None;
    bool isDownload = false;
    float clipTime = 0;
    /// The address of what is ready.
    std::string preparedUrl;
    std::shared_ptr<engine::Pixels> popupTexture;
    std::shared_ptr<engine::OggClip> clip;
    std::shared_ptr<const std::vector<std::int16_t>> clipSound;
    Ref<XPromoV2Popup> currentPopup;
    Task<> preparing;
};

}  // namespace vantorel
