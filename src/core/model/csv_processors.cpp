#include "core/model/csv_processors.h"

#include "core/model/app_model.h"
#include "core/model/chest_challenge_steps.h"
#include "core/model/gift_tables.h"
#include "core/model/quests_model.h"
#include "core/model/season_tables.h"
#include "engine/runtime/global.h"

namespace vantorel {

void GeneralCsvConfigProcessor::Process(std::string_view text) {
    GeneralCSV file = GeneralCSV::Parse(text);
    CheckGiftTables(file);
    // A bad file is refused as it arrives, and not when a quest is drawn.
    file.Table<DailyQuestTables>();
    file.Table<ChestChallengeSteps>();
    file.Table<SeasonsTable>();
    Global<AppModel>().GeneralCsv = std::move(file);
}

void RestaurantCSVProcessor::Process(std::string_view text, const RestaurantCsvNeeds& needs) {
    RestaurantCSV file = RestaurantCSV::Parse(text);
    // A bad file is refused as it arrives, and not during play.
    if (!text.empty()) CheckRestaurantCsv(file, needs);
    Global<AppModel>().RestaurantCSV = std::move(file);
}

}  // namespace vantorel
