#include "level_rules/screens/difficulty_look.h"

#include "core/motion/scale_effects.h"
#include "core/ui/kit.h"

namespace vantorel {
namespace {

struct Look {
    ui::Tint tint;
    /// Ends the names of its sprites and of its text; empty for a level that needs no badge.
    std::string_view word;
};

/// In the order of LevelDifficult.
constexpr Look kLooks[] = {{ui::Tint::Blue, ""}, {ui::Tint::Red, "hard"}, {ui::Tint::Purple, "very_hard"}};

}  // namespace

ui::Tint DifficultyTint(LevelData::LevelDifficult difficulty) {
    return kLooks[static_cast<int>(difficulty)].tint;
}

void AddDifficultyBadge(Object& panel, LevelData::LevelDifficult difficulty) {
    const Look& look = kLooks[static_cast<int>(difficulty)];
    if (look.word.empty()) return;
    panel.Require<Image>().SetSprite(fmt::format("results/panel_{}", look.word));
    AddDifficultyMedal(panel, difficulty, {.anchor = anchor::kTopLeft, .at = {-70, 44}});
}

void AddDifficultyMedal(Object& parent, LevelData::LevelDifficult difficulty, ui::Place place) {
    const Look& look = kLooks[static_cast<int>(difficulty)];
    if (look.word.empty()) return;
    Object& badge = ui::Box(parent, "Difficulty", place, {200, 190});
    badge.SetRotation(10);
    Object& medal = ui::Icon(badge, "ui/medal", {.anchor = anchor::kTop, .size = {150, 150}}).GetObject();
    Image& sign = ui::Icon(medal, fmt::format("results/{}", look.word), {.at = {0, 6}, .size = {108, 108}});
    sign.GetObject().Add<PingPongScaler>(1.1f, 1.2f);
    Object& tag =
        ui::Panel(badge, "Tag", ui::Tinted("button", look.tint), {.anchor = anchor::kBottom, .size = {210, 68}});
    ui::Text(tag, fmt::format("difficulty_{}", look.word), ui::Sized(ui::kTitle, 30),
             {.at = {0, 5}, .size = {190, 50}});
}

}  // namespace vantorel
