#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// Sits on a customer's rig in the shop, and lets it stand idle and fidget by turns.
class TeamUpgradeCharacterAnimation : public Component {
public:
    /// Figures with different seeds fidget differently.
    explicit TeamUpgradeCharacterAnimation(int seed = 0) : dice(seed) {}

    /// Plays a clip for a moment, and goes back to the turns.
    void React(std::string clip);

private:
    void OnEnable() override { cycle = Cycle(); }
    Routine Cycle();
    Routine ReactAndCycle(std::string clip);
    void Play(const std::string& clip) const;

    Random dice;
    Routine cycle;
};

}  // namespace vantorel
