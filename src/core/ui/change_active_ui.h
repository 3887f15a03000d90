#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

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

}  // namespace vantorel
