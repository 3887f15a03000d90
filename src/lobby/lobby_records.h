#pragma once

/// The bookkeeping that is done when the player comes to the lobby.
namespace vantorel::lobby_records {

/// Reports the levels won, and the milestones of levels and of play time that they reach.
void ReportMilestones();
/// Once for each save: a player who had paid before the game's overhaul gets a fully trained team.
void ProcessUserAfterOverhaulIfNeeded();

}  // namespace vantorel::lobby_records
