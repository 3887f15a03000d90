/*
 * Activates the object at one index and deactivates the others, going through the whole list so
 * that no earlier state matters.
 */
#include "core/ui/change_active_ui.h"

#include <stdexcept>

namespace vantorel {

void ChangeActiveUI::ChangeTo(int state) const {
    for (int i = 0; i < std::ssize(allStates); ++i) allStates[i]->SetActive(i == state);
}

void ChangeActiveUI::SwitchOfTwo(bool isOn) const {
    if (allStates.size() != 2) throw std::out_of_range("SwitchOfTwo needs exactly two states");
    ChangeTo(isOn ? 0 : 1);
}

}  // namespace vantorel
