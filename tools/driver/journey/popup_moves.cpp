// Reading stories and answering popups, without spending anything.

#include <fmt/format.h>

#include <algorithm>

#include "driver/inspect.h"
#include "driver/journey/moves.h"

namespace vantorel::driver {
namespace {

constexpr int kStyles = 3;

/// The harmless answers; the first that can be tapped is given.
constexpr std::string_view kAnswers[] = {
    "Accept",
    "GiftSystemUI/TapToOpen",
    "PurchaseDealShowcaseUI/Collect",
    "RewardController/Claim",
    "AdConsent/Allow",
    "Advert/Close",
    "StoreSheet/Cancel",
    "ShareSheet/Cancel",
    "SignInSheet/Cancel",
    "StartWork",
    "Done",
    "Next",
    "FirstFailBoostUi/Close",
    "GoalFailedUI/Close",
    "Continue",
    "Resume",
    "MainMenu/Play",
};

/// For what the journey did not open itself, and finds on the screen after other commands.
constexpr std::string_view kWaysOut[] = {"Close", "Cancel", "Device/Keep", "KeepStyle"};

bool Answer(Driver& driver) {
    return std::ranges::any_of(kAnswers, [&](std::string_view name) { return TryTap(driver, name); });
}

bool Close(Driver& driver) {
    return std::ranges::any_of(kWaysOut, [&](std::string_view name) { return TryTap(driver, name); });
}

bool ChooseStyle(Driver& driver) {
    if (!TapPointOf("SelectStyle")) return false;
    TryTap(driver, fmt::format("Style{}", 1 + driver.Dice().Range(0, kStyles)));
    return TryTap(driver, "SelectStyle");
}

bool GiveName(Driver& driver) {
    return TryTap(driver, "FillYourName/Skip") && TryTap(driver, "FillYourName/Continue");
}

const Move kGiveName{Turn::Lesson, "give a name", GiveName};
const Move kChooseStyle{Turn::Errand, "choose a style", ChooseStyle};
const Move kAnswer{Turn::Popup, "answer", Answer};
const Move kClose{Turn::Last, "close", Close};

}  // namespace
}  // namespace vantorel::driver
