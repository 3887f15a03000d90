#pragma once

#include <vector>

#include "core/model/level_data.h"
#include "core/ui/elements.h"
#include "engine/tasks/task.h"

namespace engine {
class Animator;
}

namespace vantorel {

/// The banner on which the head chef presents a level's rules. It leaves by itself, or at a tap after its first second.
class RestaurantGoal : public Component {
public:
    /// Ends as the banner starts to fly off, which is when play may begin.
    static Task<> Show(Object& hud, const LevelData& level, int levelNumber);
    RestaurantGoal(const LevelData& level, int levelNumber) : level(level), levelNumber(levelNumber) {}

private:
    void Awake() override;
    void AddBlocks();
    Object& AddBlock(Object& row, std::string name, Sprite icon, std::string caption, float captionHeight);
    Task<> ShowAndClose();
    Task<> Close();

    LevelData level;
    int levelNumber;
    Ref<Object> shade;
    Ref<Object> bg;
    Ref<Object> tobrin;
    Ref<Animator> tobrinAnimation;
    std::vector<Ref<Object>> blocks;
    bool tapped = false;
};

}  // namespace vantorel
