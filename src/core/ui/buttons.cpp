/*
 * Builds the buttons of a screen as an outer object that takes the touches and a child over all of
 * it, the face, that carries the picture and squashes. The builders all end in SpriteButton, which
 * attaches the press animation; those that pass through TintedButton also get a grey frame for
 * when they are not interactable. A tap goes on to the base Button only while the button is
 * interactable and, if a SpendingGuard is attached, only when that guard finds the tap deliberate.
 */
#include "core/ui/buttons.h"

#include <stdexcept>

#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "core/ui/spending_guard.h"
#include "engine/input/collider.h"
#include "engine/scene/search.h"
#include "engine/tween/tweens.h"

namespace vantorel::ui {
namespace {

// Both the usual size of a captioned button and the height at which its caption has the full size
// of kCaption.
constexpr Vec2 kWideSize{380, 120};
constexpr Vec2 kSquashed{0.96f, 0.88f};
constexpr float kSquashSeconds = 0.06f;
constexpr float kReboundSeconds = 0.45f;
constexpr float kFadedOpacity = 0.55f;
/// What is shown on a button keeps clear of its lip and its shadow.
constexpr float kLip = 20;
constexpr float kSideMargin = 22;
/// Between a picture and the outline of the text beside it.
constexpr float kIconGap = 12;
/// What a caption beside a picture leaves free of letters for it.
constexpr float kCaptionGap = 8;
constexpr float kIconShare = 0.64f;

/// How far a label's outline reaches beyond its letters as they are drawn now.
float OutlineOf(const Label& label) {
    // Scales the outline with the letters: an outline of 4 in a style of size 40 is 3 wide once
    // the text has shrunk to 30.
    const TextStyle style = label.Style();
    return style.outline * label.Layout().fontSize / style.size;
}

/// Keeps a picture just before a centred text, however long that is, so that the two read as one.
class BeforeText : public Component {
public:
    explicit BeforeText(Label& label) : label(label) {}

private:
    // Runs per frame because a new text changes the extent, and so where the picture belongs. Both
    // objects must have the same parent, since their positions are compared directly.
    void LateUpdate() override {
        // The label's position is its centre. For a label at x 30 with a text 100 wide and an
        // outline of 4, the text starts at -24, and a picture 72 wide gets its centre at -24 - 12
        // - 36 = -72.
        const float textStart = label->GetObject().Position().x - label->Layout().extent.x / 2 - OutlineOf(*label);
        const Vec2 position{textStart - kIconGap - GetObject().Size().x / 2, GetObject().Position().y};
        if (GetObject().Position() != position) GetObject().SetPosition(position);
    }

    Ref<Label> label;
};

// Width and height fall back separately, so a place may give just one of them. They are filled in
// here because SpriteButton would otherwise take the sprite's own size.
PushButton& TintedButton(Object& parent, std::string name, std::string_view shape, Tint tint, Place place,
                         Vec2 usualSize) {
    if (place.size.x == 0) place.size.x = usualSize.x;
    if (place.size.y == 0) place.size.y = usualSize.y;
    PushButton& button = SpriteButton(parent, std::move(name), Tinted(shape, tint), place);
    button.SetFrame(Tinted(shape, tint), Tinted(shape, Tint::Grey));
    return button;
}

// Reads the button's height once, so the button must have its final size by now. At 60 high the
// letters are half of kCaption's size, but never below kLeastTextSize.
void AddCaption(PushButton& button, std::string_view key, float leftMargin) {
    const float height = button.GetObject().Size().y;
    // A button lower than its picture's slices draws them smaller, lip and all, which leaves its letters more room.
    const SpriteSlice slice = Tinted("button", Tint::Green).Slice();
    // With slices of 100 in total and a button 80 high this is 0.8, so the margins become 4 above
    // and 16 below instead of 5 and 20.
    const float lip = std::min(1.f, height / (slice.top + slice.bottom));
    const float size = std::max(kCaption.size * height / kWideSize.y, kLeastTextSize);
    Label& caption = Value(button.Face(), "Caption", Sized(kCaption, size));
    caption.GetObject().Stretch(leftMargin, 5 * lip, kSideMargin, kLip * lip);
    if (!key.empty()) caption.SetKey(key);
}

PushButton& SignButton(Object& parent, std::string name, std::string_view shape, Sprite icon, Tint tint, Place place) {
    PushButton& button = TintedButton(parent, std::move(name), shape, tint, place, Tinted(shape, tint).Size());
    const Vec2 size = button.GetObject().Size();
    // The picture's box is a square measured by the button's width, 64 for a button 100 wide, and
    // sits a little above the centre to clear the lip.
    Icon(button.Face(), icon, {.at = {0, size.y * 0.06f}, .size = Vec2{size.x * kIconShare}});
    return button;
}

// Starts at the face's children, because the face itself carries the frame's Image, which
// Picture() must not return. Hidden children count too.
template <class T>
T& FirstOn(const Object& face) {
    for (const Object* child : face.Children()) {
        if (T* found = FindInChildren<T>(*child, Inactive::Include)) return *found;
    }
    throw std::logic_error(face.Path() + " shows no such thing");
}

}  // namespace

PushButton::PushButton(Object& face, Image& frame) : face(face), frame(frame), normalFrame(frame.GetSprite()) {}

Label& PushButton::Caption() const {
    return FirstOn<Label>(face);
}

Image& PushButton::Picture() const {
    return FirstOn<Image>(face);
}

// Applies the frames at once, so it may also be called while the button is greyed.
void PushButton::SetFrame(Sprite normal, Sprite greyed) {
    normalFrame = normal;
    greyedFrame = greyed;
    OnInteractableChanged();
}

// A greyed button answers with its reason, if it has one, and the tap ends there without asking
// the guard.
void PushButton::OnPointerClick(const PointerEvent& tap) {
    if (!IsInteractable()) {
        if (whyGreyed) InfoCanvas::ShowInfo(whyGreyed());
        return;
    }
    const SpendingGuard* guard = GetObject().Get<SpendingGuard>();
    if (!guard || guard->IsDeliberate(tap)) Button::OnPointerClick(tap);
}

void PushButton::OnClick() {
    if (!silent) PlayClick();
}

// With a grey frame the sprite changes and the face stays opaque; without one the normal frame
// stays and the whole face fades.
void PushButton::OnInteractableChanged() {
    frame->SetSprite(IsInteractable() || !greyedFrame ? normalFrame : greyedFrame);
    face->SetOpacity(IsInteractable() || greyedFrame ? 1 : kFadedOpacity);
}

void AddPressFeel(Button& button, Object& face) {
    Object& object = button.GetObject();
    Collider& collider = object.Get<Collider>() ? object.Require<Collider>() : object.Add<Collider>();
    // Widens the touch area without changing the picture, each axis by itself: for a target of 100
    // by 100, a button of 60 by 140 gets a margin of 20 at each side and none above or below. It
    // is computed once, so a later change of size does not update it.
    collider.margin = glm::max(Vec2{0}, (kTouchTarget - object.LocalRect().Size()) / 2.f);
    button.Held().Changed().Subscribe(&face, [&face](bool held) {
        // Ends the squash before the rebound begins, so that the two don't both drive the scale
        // after a quick tap. It ends other tweens on the face as well, so a lasting animation
        // belongs on a child of it.
        KillTweens(face);
        if (held) {
            TweenScale(face, kSquashed, kSquashSeconds).SetUnscaled();
        } else {
            TweenScale(face, 1, kReboundSeconds, Ease::OutElastic).SetUnscaled();
        }
    });
}

void PlayClick() {
    SoundManager::PlaySFXSound(AllAudioType::ButtonSound);
}

PushButton& SpriteButton(Object& parent, std::string name, Sprite sprite, Place place) {
    Object& object = Box(parent, std::move(name), place, sprite ? sprite.Size() : Vec2{kTouchTarget});
    Object& face = Fill(object, "Face");
    // Only a sliced sprite can be stretched without distorting its corners; others keep their
    // proportions.
    Image& frame = face.Add<Image>(sprite, sprite && sprite.Slice().IsSet() ? ImageFit::Stretch : ImageFit::Contain);
    PushButton& button = object.Add<PushButton>(face, frame);
    AddPressFeel(button, face);
    return button;
}

// Copies the holder's size, which must be set before the call. The motion runs on the picture, not
// on the face, where the first press would end it.
SideButton OfferSideButton(Object& holder, std::string name, const SideButtonLook& look) {
    PushButton& button = SpriteButton(holder, std::move(name), {}, {.size = holder.Size()});
    Object& picture = Icon(button.Face(), look.picture, {.anchor = anchor::kTop, .size = look.pictureSize}).GetObject();
    Tween motion = look.motion == SideButtonLook::Motion::Pulse
                       ? TweenScale(picture, look.amount, look.seconds, Ease::InOutSine)
                       : TweenRotation(picture, look.amount, look.seconds, Ease::InOutSine);
    // The look's seconds cover one direction, so the default 1.1 gives a full cycle of 2.2
    // seconds.
    motion.SetLoops(kForever, LoopType::Yoyo);
    return {button, CountdownPill(button.Face(), look.pillWidth)};
}

PushButton& TextButton(Object& parent, std::string name, std::string_view key, Tint tint, Place place) {
    PushButton& button = TintedButton(parent, std::move(name), "button", tint, place, kWideSize);
    AddCaption(button, key, kSideMargin);
    return button;
}

PushButton& IconTextButton(Object& parent, std::string name, Sprite icon, std::string_view key, Tint tint,
                           Place place) {
    PushButton& button = TintedButton(parent, std::move(name), "button", tint, place, kWideSize);
    const float side = button.GetObject().Size().y * 0.6f;
    // Only the height given here lasts, since BeforeText sets x anew.
    Image& picture = Icon(button.Face(), icon, {.at = {0, kLip / 2 - 2}, .size = {side, side}});
    // The caption keeps its room: a text that fills it pushes the picture into the side margin, not off the face.
    AddCaption(button, key, kSideMargin + side + kCaptionGap);
    // Needs the caption to exist already, as Caption() throws without one.
    picture.GetObject().Add<BeforeText>(button.Caption());
    return button;
}

PushButton& PriceButton(Object& parent, std::string name, Sprite currency, int price, Place place) {
    PushButton& button = IconTextButton(parent, std::move(name), currency, "", Tint::Green, place);
    // A number is no text key, so the caption is made with an empty key and set directly.
    button.Caption().SetText(std::to_string(price));
    return Spends(button);
}

// Marking a button twice is harmless: the guard is added once.
PushButton& Spends(PushButton& button) {
    if (!button.GetObject().Get<SpendingGuard>()) button.GetObject().Add<SpendingGuard>();
    return button;
}

PushButton& SquareButton(Object& parent, std::string name, Sprite icon, Tint tint, Place place) {
    return SignButton(parent, std::move(name), "square", icon, tint, place);
}

PushButton& RoundButton(Object& parent, std::string name, Sprite icon, Tint tint, Place place) {
    return SignButton(parent, std::move(name), "round", icon, tint, place);
}

PushButton& CloseButton(Object& panel) {
    // The offset is positive on both axes, so the cross sticks out 26 beyond the panel's corner.
    return SpriteButton(panel, "Close", "ui/close", {.anchor = anchor::kTopRight, .at = {26, 26}, .size = {104, 112}});
}

}  // namespace vantorel::ui
