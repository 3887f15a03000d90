#pragma once

#include <vector>

#include "core/catalog/boost_type.h"
#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace vantorel {

class AnimationLoopChain;
class IMainRestaurant;

/// A row, from its object to the right, with one icon for each booster that lasts the whole level. The icons fly in
/// when cooking starts, or when their booster is used later, and then shine in turn.
class ActiveBoostVisualizator : public Component {
public:
    explicit ActiveBoostVisualizator(IMainRestaurant& level) : level(level) {}

private:
    void Awake() override;
    Routine DeliverNewBoosts();
    /// It pops up `shift` places right of the middle of the screen.
    void ActivateBoost(BoostType type, float delay, float shift);

    IMainRestaurant& level;
    std::vector<BoostType> activeBoosts;
    /// Made when the first icon lands.
    Ref<AnimationLoopChain> looper;
};

/// Shows a booster in the middle of the screen, and lets it fly into a part of the HUD and vanish there.
void SpendBoostOn(Object& target, BoostType type);

}  // namespace vantorel
