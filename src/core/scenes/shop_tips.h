#pragma once

#include <optional>

#include "core/scenes/scene_contracts.h"

namespace vantorel {

/// A screen outside the lobby that sends the player to the shop leaves a note on the device; the lobby opens the shop
/// on that menu the next time it comes into view, even after a restart, and clears the note.
namespace ShopTips {

inline constexpr char kShopSetting[] = "TipsForShopIsActive";
inline constexpr char kTeamSetting[] = "TipsForTeamIsActive";

/// Leaves the note for the shop's equipment or its team.
void Ask(ShopTeamMenu menu);
/// The menu asked for, the equipment before the team, and clears that note.
std::optional<ShopTeamMenu> Take();

}  // namespace ShopTips

}  // namespace vantorel
