#pragma once

// The season's part of the level screens: the card of collectables that a win deals, the collectable that flies onto
// it, and the season's icon on the screen of a lost level.

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {
class Label;
}

namespace vantorel {

/// The collectables that a won level gives, on the level-complete screen.
class SeasonsCardView : public Component {
public:
    void Bind(engine::Label& countText) { count = countText; }

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<engine::Label> count;
};

/// Flies a collectable along start, middle and end each time it is enabled, showing it as it sets off.
class SeasonCollectableView : public Component {
public:
    Ref<Object> collectable;
    Ref<Object> startPoint;
    Ref<Object> middlePoint;
    Ref<Object> endPoint;
    float delay = 0.6f;
    float duration = 0.8f;
    Ease ease = Ease::InOutQuad;

private:
    void OnEnable() override { Fly(); }
    Routine Fly();
};

/// The third card of a win, dealt to the right of the coins; null while no season counts the level.
Object* AddSeasonCard(Object& hand, int seasonCoins, float delay);

/// The season's icon beside a lost level's offer, while a season runs: what the player stands to lose.
class LevelFailedGameEventView : public Component {
public:
    static LevelFailedGameEventView& Add(Object& parent);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Object>> spawnedObjects;
};

}  // namespace vantorel
