#pragma once

#include "core/ui/buttons.h"
#include "engine/ui/input_field.h"

// Elements made of several parts that show or take a value.
namespace vantorel::ui {

/// A rounded bar that fills from the left.
class Bar : public Component {
public:
    explicit Bar(Image& fill) : fill(fill) {}

    float Share() const { return share; }
    /// Clamped to 0..1.
    void SetShare(float value);
    /// Where the fill ends at that share, in x from the bar's centre: a fill is never shorter than its rounded ends,
    /// so this is not simply the share of the bar's length. For marks that the fill reaches as it passes them.
    float FillEndAt(float value) const;
    /// Glides there from where it stands. The tween's target is the bar.
    Tween TweenShare(float to, float seconds);
    void SetTint(Tint tint);

private:
    Ref<Image> fill;
    float share = 0;
};

Bar& ProgressBar(Object& parent, std::string name, Tint tint, Place place = {});
/// Writes "3/20" on a bar, in a label named "Count", made at the first call and written again at the next.
void AddCount(Bar& bar, int count, int total);

struct CounterParts {
    Object& root;
    Image& icon;
    Label& value;
};

/// A pill with a picture on its left end and a number in it.
CounterParts Counter(Object& parent, std::string name, Sprite icon, Place place = {});
/// Puts a green plus, named "Add", on the counter's right end.
PushButton& AddPlus(const CounterParts& counter);

/// An on-off switch with a sliding knob.
Toggle& Switch(Object& parent, std::string name, bool on, Place place = {});
/// One of a choice among its siblings, shown by one of two frames; fill its child "Face".
Toggle& Choice(Object& parent, std::string name, Sprite offFrame, Sprite onFrame, Place place);
/// A choice that stands on top of a panel.
Toggle& Tab(Object& parent, std::string name, std::string_view key, Place place = {});
InputField& TextField(Object& parent, std::string name, std::string_view placeholderKey, Place place);

}  // namespace vantorel::ui
