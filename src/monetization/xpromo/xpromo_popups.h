#pragma once

#include <memory>

#include "core/model/xpromo_campaigns.h"
#include "core/prelude.h"
#include "engine/audio/audio_output.h"
#include "engine/base/ref.h"
#include "engine/media/ogg_clip.h"
#include "engine/render/pixel_image.h"
#include "engine/render/pixels.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

namespace ui {
class PushButton;
}

/// The first generation's popup: the picture, and a button with the campaign's text that opens its store page. It
/// cannot be closed by a tap outside for its first seconds, and closes by itself a little later.
class XPromoPopup : public Component {
public:
    /// Makes the popup, on a canvas of its own that outlives scene changes.
    static XPromoPopup& Create(std::shared_ptr<engine::Pixels> picture, XPromoCampaign campaign);

    XPromoPopup(std::shared_ptr<engine::Pixels> picture, XPromoCampaign campaign);
    void Awake() override;

    void TapOutside();
    void OpenURL();
    const engine::Pixels& Picture() const { return *picture; }
    const XPromoCampaign& Campaign() const { return xPromoCampaign; }

    float preventCloseTime = 4;
    float closeTime = 3;

private:
    Routine CloseTimer();
    void Close();

    std::shared_ptr<engine::Pixels> picture;
    XPromoCampaign xPromoCampaign;
    bool canBeClosed = false;
    Routine timer;
};

/// The second generation's full-screen popup, with a picture or a playing clip. Close does nothing for its first
/// seconds; a tap on the creative opens the store page.
class XPromoV2Popup : public Component {
public:
    static XPromoV2Popup& Create();

    void Awake() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    void Open(std::shared_ptr<engine::Pixels> texture);
    /// Plays the clip, with its sound over muted music. At `videoTime` above 0 the popup goes that many seconds
    /// later.
    void Open(std::shared_ptr<engine::OggClip> video, std::shared_ptr<const std::vector<std::int16_t>> sound,
              float videoTime);
    void Close();
    void OpenURL();
    bool IsShown() const;
    /// What the creative shows now: the picture, or the clip's current frame.
    const engine::Pixels* Picture() const;

    /// Run when the player closes it.
    std::function<void()> OnPromoClosed;
    float preventCloseTime = 3;

private:
    Routine CloseTimer();
    Task<> EndOfClip(float seconds);
    void StopClip();

    Ref<engine::PixelImage> bgImage;
    Ref<Object> popup;
    Ref<ui::PushButton> closeButton;
    std::shared_ptr<engine::OggClip> clip;
    engine::SoundHandle sound = engine::SoundHandle::None;
    float clipSeconds = 0;
    bool canBeClosed = false;
    bool musicMuted = false;
    Routine timer;
    Task<> clipEnd;
};

}  // namespace vantorel
