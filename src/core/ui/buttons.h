#pragma once

#include <functional>
#include <string>

#include "core/ui/elements.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace vantorel::ui {

/// A button that squashes while it is held and clicks when tapped, and is greyed while not interactable. Only its
/// Face() squashes, so the button's own object is free to be animated.
class PushButton : public Button {
public:
    PushButton(Object& face, Image& frame);

    /// The parent for whatever is shown on the button.
    Object& Face() const { return face; }
    /// Its first text and its first picture. They throw if it has none.
    Label& Caption() const;
    Image& Picture() const;
    /// `greyed` is shown while it is not interactable; without one the face fades instead.
    void SetFrame(Sprite normal, Sprite greyed = {});

    /// `ui::TextButton(...).OnTap(this, &Shop::Buy)`
    template <class T, class Handler>
    PushButton& OnTap(T* owner, Handler handler) {
        clicked.Subscribe(owner, std::move(handler));
        return *this;
    }

    /// For a button whose action has a sound of its own.
    bool silent = false;
    /// What a tap on it says while it is greyed, if anything: why it does nothing now.
    std::function<std::string()> whyGreyed;

private:
    void OnPointerClick(const PointerEvent& tap) override;
    void OnClick() override;
    void OnInteractableChanged() override;

    Ref<Object> face;
    Ref<Image> frame;
    Sprite normalFrame;
    Sprite greyedFrame;
};

/// Gives any button the kit's squash, on `face`, and makes sure that it is big enough for a finger.
void AddPressFeel(Button& button, Object& face);
void PlayClick();

/// Any picture or frame as a button, or with no sprite a bare one; fill its Face().
PushButton& SpriteButton(Object& parent, std::string name, Sprite sprite, Place place = {});
/// How a timed offer's side button draws the eye: its picture pulses to `amount` times its size, or sways by `amount`
/// degrees, and back, for ever.
struct SideButtonLook {
    enum class Motion { Pulse, Sway };

    Sprite picture;
    Vec2 pictureSize;
    /// Of the countdown pill.
    float pillWidth = 0;
    Motion motion = Motion::Pulse;
    float amount = 1.06f;
    float seconds = 1.1f;
};
struct SideButton {
    PushButton& button;
    Label& countdown;
};
/// A lobby side button for a timed offer, over the whole of its holder: its picture along the top and the pill of its
/// countdown along the bottom.
SideButton OfferSideButton(Object& holder, std::string name, const SideButtonLook& look);
/// A wide button with a translated caption. With an empty key, set its Caption() later.
PushButton& TextButton(Object& parent, std::string name, std::string_view key, Tint tint, Place place = {});
/// The same with a picture before the caption: a price, or a sign.
PushButton& IconTextButton(Object& parent, std::string name, Sprite icon, std::string_view key, Tint tint,
                           Place place = {});
/// Marks a button that spends the player's coins, gems, stars or money, or opens a screen that does. It acts only on
/// a deliberate tap (`SpendingGuard`): not in the half second after it is shown, nor on a tap that comes within half a
/// second of the press before it, anywhere; and on a screen that opened by itself (`OpensByItself`), not until the
/// screen has gone untouched for a quiet while, dimmed until then. A dialog frame that holds one takes no taps until
/// half a second after it has come up. `PriceButton` is marked already.
PushButton& Spends(PushButton& button);
/// A green button with a currency's picture and an amount.
PushButton& PriceButton(Object& parent, std::string name, Sprite currency, int price, Place place = {});
PushButton& SquareButton(Object& parent, std::string name, Sprite icon, Tint tint, Place place = {});
PushButton& RoundButton(Object& parent, std::string name, Sprite icon, Tint tint, Place place = {});
/// The red cross, named "Close", on the top right corner of a panel.
PushButton& CloseButton(Object& panel);

}  // namespace vantorel::ui
