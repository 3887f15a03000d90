#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// Shows one of several objects: the looks of a widget, or a set of icons.
class ChangeActiveUI {
public:
    ChangeActiveUI() = default;
    ChangeActiveUI(std::initializer_list<Ref<Object>> states) : allStates(states) {}

    /// An index outside the list shows none.
    void ChangeTo(int state) const;
    /// Shows the first state for true. Throws std::out_of_range unless there are exactly two.
    void SwitchOfTwo(bool isOn) const;

private:
    std::vector<Ref<Object>> allStates;
};

/// Pops a mark into view whenever it is shown.
class Tick : public Component {
public:
    explicit Tick(Ease easeType = Ease::OutBack) : easeType(easeType) {}

private:
    void OnEnable() override;
    void OnDisable() override { growing.Complete(); }

    Ease easeType;
    Tween growing;
};

/// Makes its object swell and settle.
class Scaler : public Component {
public:
    /// A pop that is under way is finished first, so the object always returns to its own size.
    void ScaleUpDown();

    float scaleSize = 1.2f;
    float scaleTimeUp = 0.2f;
    float scaleTimeDown = 0.2f;

private:
    Tween popping;
};

/// The parts of the top bar that flying rewards and pointers head for.
struct TopUIPointer {
    Ref<Object> hearts;
    Ref<Object> coins;
    Ref<Object> gems;
    Ref<Object> stars;
    Ref<Object> level;
    Ref<Object> playButton;
};

}  // namespace vantorel
