// Taking what is given for nothing or for a video, on the way to the next level: the room's gift box, the winning pot
// and the calendar's double. A cautious player watches those videos, declines the ones that only double a prize, and
// buys nothing. A journey that has won enough leaves them alone, so that it only settles the lobby.

#include <fmt/format.h>

#include "core/popups/popup_manager.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "engine/ui/control.h"
#include "lobby/lobby_controller.h"
#include "monetization/winning_pot/winning_pot_state.h"

namespace vantorel::driver {
namespace {

/// Long enough for a popup that opens by itself to come first.
constexpr float kLookAroundSeconds = 0.8f;

/// A button that takes a tap, which a greyed one does not.
bool TryPress(Driver& driver, const std::string& name) {
    for (const Object* button : FindShown(name)) {
        const Control* control = button->Get<Control>();
        if (control && control->IsInteractable()) return TryTap(driver, name);
    }
    return false;
}

/// The lobby with its menu and no popup, as when a player looks around for something to tap.
bool LobbyIsFree() {
    const Ref<LobbyController> lobby = LobbyController::instance();
    return lobby && lobby->IsFree();
}

/// Taps it if it is still there after a moment in which nothing opened by itself.
bool TapInFreeLobby(Driver& driver, std::string_view name) {
    if (!LobbyIsFree() || !TapPointOf(name)) return false;
    driver.Wait(kLookAroundSeconds);
    return LobbyIsFree() && TryTap(driver, name);
}

bool TakeRoomGift(Driver& driver) {
    if (!FindShown("GiftVideoPanel").empty()) return TryPress(driver, "GiftVideoPanel/Watch");
    return TapInFreeLobby(driver, "GiftBox");
}

/// A pot that opens for nothing or for a video, and not the one that is bought.
bool PotWaits() {
    if (!winning_pot::ResetTime()) return false;
    const std::vector<winning_pot::Pot> pots = winning_pot::Pots();
    const auto current = static_cast<std::size_t>(winning_pot::CurrentIndex());
    return current < pots.size() && pots[current].kind != winning_pot::PotKind::store;
}

bool TakeWinningPot(Driver& driver) {
    if (FindShown("WinningPot").empty()) return PotWaits() && TapInFreeLobby(driver, "WinningPotButton/Open");
    if (TryPress(driver, "WinningPot/DoublePrize/NoThanks")) return true;
    for (int pot = 1; pot <= static_cast<int>(winning_pot::Pots().size()); ++pot) {
        for (const char* button : {"Collect", "Claim", "Watch"}) {
            if (TryPress(driver, fmt::format("WinningPot/Pot{}/{}", pot, button))) return true;
        }
    }
    return false;
}

/// The day's prize is claimed among the answers; its video gives it once more.
bool DoubleTheDay(Driver& driver) {
    return TryPress(driver, "RewardController/Video");
}

// Named so that they come before "open the next level".
const Move kTakeRoomGift{Turn::Level, "look into the room's gift box", TakeRoomGift};
const Move kTakeWinningPot{Turn::Level, "look into the winning pot", TakeWinningPot};
const Move kDoubleTheDay{Turn::Level, "double the day's prize", DoubleTheDay};

}  // namespace
}  // namespace vantorel::driver
