/*
 * Builds the shared widgets out of boxes, images and labels: progress bars, counters, switches,
 * choices, tabs and text fields. Sizes inside a widget are mostly derived from its own box, so a
 * caller's Place rescales the parts along with it. Toggles keep their looks in step by subscribing
 * to their own state, and Tab is a Choice with a caption added.
 */
#include "core/ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/tween/tweens.h"

namespace vantorel::ui {
namespace {

constexpr Vec2 kBarSize{600, 56};
constexpr float kBarRim = 8;
constexpr Vec2 kCounterSize{280, 88};
/// Where a counter's digits begin, in icon widths from its left end.
constexpr float kIconAir = 1.1f;
constexpr Vec2 kSwitchSize{168, 88};
constexpr float kKnobSeconds = 0.18f;
constexpr Vec2 kTabSize{300, 100};
constexpr float kFieldMargin = 24;

// Switch and Choice both pass through here, which gives them the same press feel and click sound.
Toggle& AddToggle(Object& object, Object& face, bool on) {
    Toggle& toggle = object.Add<Toggle>(on);
    AddPressFeel(toggle, face);
    toggle.clicked.Subscribe(&toggle, PlayClick);
    return toggle;
}

}  // namespace

// The fill is never narrower than its round ends: the share moves only the length between them.
void Bar::SetShare(float value) {
    share = std::clamp(value, 0.f, 1.f);
    Object& object = fill->GetObject();
    // The height inside the rims is also the width of the two round ends together: 56 - 2 * 8 = 40
    // for a bar of the usual size.
    const float ends = GetObject().LocalRect().Size().y - 2 * kBarRim;
    // At zero the fill would still be as wide as its ends, so it is hidden instead.
    object.SetActive(share > 0);
    object.SetAnchors({0, 0}, {share, 1});
    // Adds to the width that the anchors give. In a groove of 584, a share of 0.5 makes 292 + 20 =
    // 312, and a full one makes 584 with nothing added.
    object.SetSize({ends * (1 - share), 0});
}

// Gives the x of the fill's right end, measured from the middle of the bar, by the same sum as
// SetShare; the two must change together. At 0.5 a bar of 600 by 56 gives -300 + 8 + 292 + 20 =
// 20.
float Bar::FillEndAt(float value) const {
    const Vec2 size = GetObject().LocalRect().Size();
    const float ends = size.y - 2 * kBarRim;
    const float groove = size.x - 2 * kBarRim;
    const float at = std::clamp(value, 0.f, 1.f);
    return -size.x / 2 + kBarRim + at * groove + ends * (1 - at);
}

Tween Bar::TweenShare(float to, float seconds) {
    // Starts from the share now shown. SetShare stores every step, so a tween cut short leaves the
    // share where the fill stands.
    return TweenValue(*this, share, to, seconds, [this](float value) { SetShare(value); });
}

void Bar::SetTint(Tint tint) {
    fill->SetSprite(Tinted("bar_fill", tint));
}

Bar& ProgressBar(Object& parent, std::string name, Tint tint, Place place) {
    Object& track = Box(parent, std::move(name), place, kBarSize);
    track.Add<Image>("ui/bar_track", ImageFit::Stretch);
    // The groove is inset by the rim, so that the fill's anchors are shares of the inner length
    // and not of the whole track.
    Object& fill = Fill(track, "Groove", kBarRim).AddChild("Fill");
    // With the pivot at the left, the width that SetShare adds extends the fill to the right only.
    fill.SetPivot(anchor::kLeft);
    Bar& bar = track.Add<Bar>(fill.Add<Image>(Tinted("bar_fill", tint), ImageFit::Stretch));
    bar.SetShare(0);
    return bar;
}

void AddCount(Bar& bar, int count, int total) {
    Object& object = bar.GetObject();
    // Written again as the count changes, into the same label.
    Object* shown = object.Find("Count");
    // The label is at most 240 wide, and no wider than a shorter bar.
    Label& label = shown ? shown->Require<Label>()
                         : Value(object, "Count", kSmallCaption, {.size = {std::min(240.f, object.Size().x), 48}});
    label.SetText(fmt::format("{}/{}", count, total));
}

CounterParts Counter(Object& parent, std::string name, Sprite icon, Place place) {
    Object& root = Box(parent, std::move(name), place, kCounterSize);
    // All parts scale with the height. At 88 the pill starts 30.8 from the left, behind the icon,
    // and the digits begin at 96.8.
    const float side = root.Size().y;
    Panel(root, "Pill", "ui/pill", {}).Stretch(side * 0.35f, side * 0.1f, 0, side * 0.04f);
    Label& value = Value(root, "Value", Sized(kNumber, side / 2));
    // A little air between the icon and the digits, however many there are.
    value.GetObject().Stretch(side * kIconAir, side * 0.12f, side / 4, side * 0.12f);
    return {root, Icon(root, icon, {.anchor = anchor::kLeft, .size = {side, side}}), value};
}

PushButton& AddPlus(const CounterParts& counter) {
    const float side = counter.root.Size().y;
    const Vec2 size = Vec2{0.82f, 0.88f} * side;
    // Stretches the value again with a right margin as wide as the plus, about 72 instead of 22 at
    // a height of 88, so long amounts do not run under the button.
    counter.value.GetObject().Stretch(side * kIconAir, side * 0.12f, size.x, side * 0.12f);
    return RoundButton(counter.root, "Add", "ui/plus", Tint::Green,
                       {.anchor = anchor::kRight, .at = {2, -3}, .size = size});
}

Toggle& Switch(Object& parent, std::string name, bool on, Place place) {
    Object& object = Box(parent, std::move(name), place, kSwitchSize);
    Object& face = Fill(object, "Face");
    Image& track = face.Add<Image>("ui/toggle_off", ImageFit::Contain);
    Object& knob = Icon(face, "ui/knob", {.size = Vec2{object.Size().y * 1.04f}}).GetObject();
    // How far the knob's centre moves to either side: (168 - 88) / 2 = 40 at the usual size.
    const float reach = (object.Size().x - object.Size().y) / 2;
    // Placed outright, so that a new switch does not open with its knob sliding over from the
    // middle.
    knob.SetPosition({on ? reach : -reach, -3});

    Toggle& toggle = AddToggle(object, face, on);
    // Bound to the knob, a child of the face that carries the track, so the captured references
    // are not used after the knob is gone.
    toggle.State().Subscribe(&knob, [&track, &knob, reach](bool isOn) {
        track.SetSprite(isOn ? "ui/toggle_on" : "ui/toggle_off");
        TweenPositionX(knob, isOn ? reach : -reach, kKnobSeconds, Ease::OutBack).SetUnscaled();
    });
    return toggle;
}

Toggle& Choice(Object& parent, std::string name, Sprite offFrame, Sprite onFrame, Place place) {
    // The off frame's own size is the fallback when the place gives none. Both frames are copied
    // into the subscription below, as it outlasts this call.
    Object& object = Box(parent, std::move(name), place, offFrame.Size());
    Object& face = Fill(object, "Face");
    Image& frame = face.Add<Image>(offFrame, ImageFit::Stretch);
    Toggle& toggle = AddToggle(object, face, false);
    toggle.exclusive = true;
    toggle.State().Subscribe(&frame,
                             [&frame, offFrame, onFrame](bool on) { frame.SetSprite(on ? onFrame : offFrame); });
    return toggle;
}

Toggle& Tab(Object& parent, std::string name, std::string_view key, Place place) {
    // Filled in before Choice, which would otherwise fall back on the size of the sprite.
    if (place.size == Vec2{0, 0}) place.size = kTabSize;
    Toggle& tab = Choice(parent, std::move(name), "ui/tab_off", "ui/tab_on", place);
    // Relies on the name that Choice gives the face; renaming it there would leave nothing to find
    // here.
    Text(*tab.GetObject().Find("Face"), key, Sized(kHeading, 40)).GetObject().Stretch(16, 18, 16, 6);
    return tab;
}

InputField& TextField(Object& parent, std::string name, std::string_view placeholderKey, Place place) {
    Object& object = Panel(parent, std::move(name), "ui/inset", place);
    TextStyle style = Aligned(Sized(kBody, 36), TextAlign::Left);
    style.verticalAlign = VerticalAlign::Top;
    Label& label = Fill(object, "Typed", kFieldMargin).Add<Label>(style);
    // Shares the typed text's style and margin, all but the colour, so the first letters appear
    // where the placeholder stood.
    Object& placeholder = Text(object, placeholderKey, Colored(style, kSoftInk)).GetObject();
    placeholder.Stretch(kFieldMargin);
    return object.Add<InputField>(label, placeholder);
}

}  // namespace vantorel::ui
