/*
 * Switches between objects by activating one of a list, and animates scale in unscaled time for
 * marks that appear and icons that pop. Both animations take the object's present scale as the one
 * to end at, so a running tween must be completed before that scale is read again.
 */
#include "core/ui/small_components.h"

#include <stdexcept>

#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kTickSeconds = 0.5f;

}  // namespace

void ChangeActiveUI::ChangeTo(int state) const {
    for (int i = 0; i < std::ssize(allStates); ++i) allStates[i]->SetActive(i == state);
}

void ChangeActiveUI::SwitchOfTwo(bool isOn) const {
    if (allStates.size() != 2) throw std::out_of_range("SwitchOfTwo needs exactly two states");
    ChangeTo(isOn ? 0 : 1);
}

// The growth ends at the scale found here. OnDisable completes the tween, because a mark hidden
// halfway would otherwise take its half-grown scale as the full one next time.
void Tick::OnEnable() {
    const Vec2 scale = GetObject().Scale();
    GetObject().SetScale(0);
    growing = TweenScale(GetObject(), scale, kTickSeconds, easeType).SetUnscaled();
}

void Scaler::ScaleUpDown() {
    popping.Complete();
    const Vec2 scale = GetObject().Scale();
    popping = Sequence(*this)
                  .Append(TweenScale(GetObject(), scale * scaleSize, scaleTimeUp, Ease::OutBack))
                  .Append(TweenScale(GetObject(), scale, scaleTimeDown, Ease::OutBack))
                  .SetUnscaled();
}

}  // namespace vantorel
