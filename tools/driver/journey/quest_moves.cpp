// Taking the gems of finished quests.

#include <fmt/format.h>

#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "engine/ui/control.h"

namespace vantorel::driver {
namespace {

constexpr int kRows = 5;

/// A claim button that takes a tap, which a greyed one does not.
bool TryClaim(Driver& driver, const std::string& name) {
    for (const Object* button : FindShown(name)) {
        const Control* control = button->Get<Control>();
        if (control && control->IsInteractable()) return TryTap(driver, name);
    }
    return false;
}

bool ClaimOnPage(Driver& driver, std::string_view page) {
    for (int i = 0; i < kRows; ++i) {
        if (TryClaim(driver, fmt::format("QuestCanvas/{}{}/Claim", page, i))) return true;
    }
    return false;
}

/// Opens the quests while their button is marked, and claims what is done, a tab at a time.
bool ClaimQuests(Driver& driver) {
    if (FindShown("QuestCanvas").empty()) {
        return !FindShown("TopMenu/TopPanel/Quests/Face/Badge").empty() && TryTap(driver, "TopMenu/TopPanel/Quests");
    }
    if (ClaimOnPage(driver, "Daily") || ClaimOnPage(driver, "General")) return true;
    const bool generalWaits = !FindShown("QuestCanvas/GeneralTab/Badge").empty();
    return generalWaits && !FindShown("QuestCanvas/DailyPage").empty() && TryTap(driver, "QuestCanvas/GeneralTab");
}

const Move kClaimQuests{Turn::Errand, "claim quests", ClaimQuests};

}  // namespace
}  // namespace vantorel::driver
