#pragma once

#include "core/model/level_data.h"
#include "core/ui/elements.h"
#include "engine/scene/object.h"

// How the screens before and after a level show that it is normal, hard or very hard.
namespace vantorel {

/// For the title ribbon.
ui::Tint DifficultyTint(LevelData::LevelDifficult difficulty);
/// On a hard or very hard level, colours the rim of a dialog's panel and pins a badge to its top left corner.
void AddDifficultyBadge(Object& panel, LevelData::LevelDifficult difficulty);
/// The badge alone.
void AddDifficultyMedal(Object& parent, LevelData::LevelDifficult difficulty, ui::Place place);
/// A well in the difficulty's colour, on which pictures and white texts stand out.
Object& AddStage(Object& parent, LevelData::LevelDifficult difficulty, ui::Place place);
/// Turning rays inside a stage, behind whatever is added later.
void AddStageLight(Object& stage, Vec2 centre);

}  // namespace vantorel
