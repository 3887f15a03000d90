#pragma once

#include <memory>

#include "core/popups/base_popup.h"
#include "events/gifts/gift_system.h"

namespace engine {
class Label;
}

namespace vantorel {

namespace ui {
class PushButton;
}
class GiftItemView;

/// Fades the dark background of the gift screens in and out; a new fade stops the one running, whose callback is
/// then never called.
class BackgroundWork : public Component {
public:
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});

    float darkValue = 0.7f;
    /// Opacity a second.
    float animationShowSpeed = 1;
    float animationHideSpeed = 1;

private:
    Task<> Fade(float from, float to, float speed, std::function<void()> callback);

    Task<> fading;
};

/// The gift on screen: the background darkens, the box comes up under the title, a tap bursts it, the items stand in
/// a row, and a second tap sends them to their counters. It closes once they have all landed.
class GiftSystemUI : public BasePopup {
public:
    /// A creator that, if its popup never comes to be made, tells the gift system so.
    static std::shared_ptr<IPopupCreator> Creator(int gift);

    explicit GiftSystemUI(int gift) : gift(gift) {}

private:
    void Awake() override;
    void OnDestroy() override;
    Task<> AppearAnimation() override;
    Task<> ClosingAnimation() override;

    void OnButtonClick();
    void ChangeViewState(GiftViewType state);
    Task<> Preview();
    Task<> OpenBox();
    Task<> Showcase();
    Task<> SendGiftsToUI();
    const GiftData& Data() const;

    int gift;
    bool finished = false;
    bool buttonInteractable = false;
    /// The player tapped before the box stood.
    bool tapWaiting = false;
    Ref<BackgroundWork> background;
    Ref<Object> content;
    Ref<Object> box;
    Ref<Object> lid;
    Ref<Object> rays;
    Ref<Object> ruler;
    Ref<Label> titleText;
    Ref<Label> subtitle;
    Ref<Label> tapToContinueText;
    std::vector<Ref<GiftItemView>> giftItems;
    Task<> running;
};

}  // namespace vantorel
