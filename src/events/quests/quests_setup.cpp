/*
 * Prepares the quest data and then hands it to the service. The order matters: balance, tables and
 * level restrictions must be in place before Init, which restores or draws quests from them at
 * once.
 */
#include "events/quests/quests_setup.h"

#include <memory>

#include "core/catalog/boost_type.h"
#include "core/model/app_model.h"
#include "core/model/boosters_model.h"
#include "core/model/quests_model.h"
#include "core/services/remote_configuration.h"
#include "engine/runtime/global.h"
#include "events/quests/quests_service.h"

namespace vantorel {
namespace {

// The tool and team limits each apply to the daily and the general kind alike, so both open at the
// same level.
constexpr int kToolsFrom = 3;
constexpr int kTeamFrom = 10;

}  // namespace

void InitQuestsService() {
    // Applies the built-in remote defaults, with the general quests' balance, if nothing has yet.
    Global<RemoteConfiguration>();
    QuestsModel& model = Global<QuestsModel>();
    model.AddDailyQuest(Global<AppModel>().GeneralCsv.Table<DailyQuestTables>());
    QuestsSettings& settings = Global<QuestsSettings>();
    settings.SetQuestLevelRestriction(DailyQuestType::DailyQuestUpgradeTools, kToolsFrom);
    settings.SetQuestLevelRestriction(DailyQuestType::DailyQuestUpgradeTeam, kTeamFrom);
    settings.SetQuestLevelRestriction(GeneralQuestType::GeneralQuestUpgradeKitchen, kToolsFrom);
    settings.SetQuestLevelRestriction(GeneralQuestType::GeneralQuestUpgradeTeam, kTeamFrom);
    // The booster quests take their limits from the boosters' own unlock levels, so changing those
    // moves the quests as well.
    const BoostersModel& boosters = Global<BoostersModel>();
    settings.SetQuestLevelRestriction(GeneralQuestType::GeneralQuestBoostServeAll,
                                      boosters.GetUnlockLevel(BoostType::ServeAll));
    settings.SetQuestLevelRestriction(GeneralQuestType::GeneralQuestBoostRefillTime,
                                      boosters.GetUnlockLevel(BoostType::RefillTime));
    // If no service is registered, the tables and limits are still set.
    if (auto* quests = FindGlobal<QuestsService>())
        quests->Init(settings, std::make_unique<QuestsStateRepository>(model), model);
}

}  // namespace vantorel
