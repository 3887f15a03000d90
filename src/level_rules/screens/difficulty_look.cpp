/*
 * Maps a level's difficulty to a tint and a word through one table, and builds sprite names and
 * text keys from that word so that ribbon, badge and stage match. The badge and the medal add
 * nothing on a normal level, while the tint and the stage exist for normal levels too.
 */
#include "level_rules/screens/difficulty_look.h"

#include <cmath>

#include "core/motion/scale_effects.h"
#include "core/ui/kit.h"
#include "engine/render/clip_rect.h"

namespace vantorel {
namespace {

constexpr float kStageRim = 4;
/// Of the stage's width: the rays have faded before they reach its round corners.
constexpr float kRaysShare = 0.95f;

struct Look {
    ui::Tint tint;
    /// Ends the names of its sprites and of its text.
    std::string_view word;
};

/// In the order of LevelDifficult.
constexpr Look kLooks[] = {{ui::Tint::Blue, "normal"}, {ui::Tint::Red, "hard"}, {ui::Tint::Purple, "very_hard"}};

const Look& LookOf(LevelData::LevelDifficult difficulty) {
    // The enum's value is the index, with no range check, so a new difficulty needs its row at the
    // same position.
    return kLooks[static_cast<int>(difficulty)];
}

}  // namespace

ui::Tint DifficultyTint(LevelData::LevelDifficult difficulty) {
    return LookOf(difficulty).tint;
}

void AddDifficultyBadge(Object& panel, LevelData::LevelDifficult difficulty) {
    if (difficulty == LevelData::LevelDifficult::Normal) return;
    const Look& look = LookOf(difficulty);
    panel.Require<Image>().SetSprite(fmt::format("results/panel_{}", look.word));
    AddDifficultyMedal(panel, difficulty, {.anchor = anchor::kTopLeft, .at = {-70, 44}});
}

void AddDifficultyMedal(Object& parent, LevelData::LevelDifficult difficulty, ui::Place place) {
    // Tested here as well, because screens can ask for the medal without the panel's badge.
    if (difficulty == LevelData::LevelDifficult::Normal) return;
    const Look& look = LookOf(difficulty);
    Object& badge = ui::Box(parent, "Difficulty", place, {200, 190});
    badge.SetRotation(10);
    Object& medal = ui::Icon(badge, "ui/medal", {.anchor = anchor::kTop, .size = {150, 150}}).GetObject();
    Image& sign = ui::Icon(medal, fmt::format("results/{}", look.word), {.at = {0, 6}, .size = {108, 108}});
    sign.GetObject().Add<PingPongScaler>(1.1f, 1.2f);
    // The medal's 150 and the tag's 68 exceed the box's height of 190, so the tag covers the
    // medal's lowest 28.
    Object& tag =
        ui::Panel(badge, "Tag", ui::Tinted("button", look.tint), {.anchor = anchor::kBottom, .size = {210, 68}});
    ui::Text(tag, fmt::format("difficulty_{}", look.word), ui::Sized(ui::kTitle, 30),
             {.at = {0, 5}, .size = {190, 50}});
}

Object& AddStage(Object& parent, LevelData::LevelDifficult difficulty, ui::Place place) {
    return ui::Panel(parent, "Stage", fmt::format("results/stage_{}", LookOf(difficulty).word), place);
}

void AddStageLight(Object& stage, Vec2 centre) {
    Object& light = ui::Fill(stage, "Light", kStageRim);
    // The rays are square and can be taller than the stage, so they are clipped to this inner
    // area.
    light.Add<ClipRect>();
    // Moving the centre aside shrinks the rays: on a stage 1000 wide with the centre at 170 they
    // measure (1000 - 170) * 0.95 = 788.5.
    ui::Rays(light, {.at = centre, .size = Vec2{(stage.Size().x - std::abs(centre.x)) * kRaysShare}});
}

}  // namespace vantorel
