#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "monetization/purchases/goods.h"

// The rules of the ways to get lives, apart from their panel.
namespace vantorel {

struct LivesPack {
    /// Also the save key that is true once the pack has been bought.
    std::string name;
    std::string productSku;
    Goods contents;
};

/// The pack for the player's levels and payer status, or one that is paid and not yet collected. None for a payer
/// who has bought theirs.
std::optional<LivesPack> CurrentLivesPack();

/// A period starts with its first video and allows a few; the general file says how many and for how long.
namespace VideoForHeart {
bool IsAllowed();
/// Counts the video and gives its life, up to the maximum.
void Grant();
}  // namespace VideoForHeart

/// Fills the lives up and tells those who show them.
void RefillLives();
/// Opens the share dialog for the game's store page, and refills the lives if the outcome is the rewarded one.
Task<bool> ShareOnFacebook();

}  // namespace vantorel
