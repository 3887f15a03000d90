#pragma once

namespace vantorel {

/// Fills the daily tables from the general file, sets the kinds that open later, and starts the quests service. Runs
/// at start-up, after the general file and the first remote configuration.
void InitQuestsService();

}  // namespace vantorel
