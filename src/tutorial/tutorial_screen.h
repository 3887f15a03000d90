#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/base/geometry.h"

namespace engine {
class Object;
}

namespace vantorel {

/// While a screen shows, the overlay has an object of its name.
NAMED_ENUM(TutorialScreenType, FirstLevelBread, FirstLevelMeat, FirstLevelCookingMeat, FirstLevelCookedMeat,
           FirstLevelUnservedBurger, ShowJobsLobby, TabletForToDo, ToDoListInTablet, FirstJobInToDo, ComboTimer,
           ComboJuice, ComboBurger1, ComboBurger2, OldUserCombo1, OldUserCombo2, OldUserCombo3, OldUserCombo4,
           BurnFirstTime, ThreeLossStreak, TimerDuration, CustomersDuration, LikesGoal1, LikesGoal2, DishesGoal,
           CoinsGoal, CombosGoal, BurnProoferBoost, InstantCookBoost, PriceDoublerBoost, EasyComboBoost, ServeAllBoost,
           RefillAllBoost, TeamUpgradeButton, UpgradeWaiter, AdditionalWaiterUpgradeInfo, OldUserTeamUpgrade1,
           OldUserTeamUpgrade2, DontBurnSecondaryGoal, DontLoseOrderSecondaryGoal, DontThrowAnythingSecondaryGoal,
           QuestButton, WinningPot, ChestChallenge, SeasonCoins, SeasonGoldRewards, SeasonGoldTicket);

/// An abort also ends the screen's lesson: the player skipped it, it was interrupted or its target is missing.
NAMED_ENUM(CloseType, Proper, Abort);

enum class TutorialTobrinType { Default, SadTobrin };

/// The way in which an arrow points.
enum class Orientation { Up, Right, Down, Left };

/// What an anchor throws when its object is not on the screen.
struct MissingTarget : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Finds the object that a screen points at: see lessons/anchors.h.
using Anchor = std::function<Object&()>;

/// The chef's speech popup.
struct TobrinData {
    /// Of the popup's middle, in design pixels from the middle of the screen, or from that of the first hole's target
    /// where `besideTarget` says so.
    Vec2 position{0, 0};
    std::string_view textKey;
    bool hasContinueButton = false;
    TutorialTobrinType type = TutorialTobrinType::Default;
    /// So that the popup keeps its place beside what it points at wherever a screen's shape puts that.
    bool besideTarget = false;
};

/// A hole in the shadow. It takes its object's size and follows it.
struct ActiveAreaData {
    Anchor target;
    std::optional<Orientation> arrow;
    bool useRectArea = false;
    bool hasYellowCircle = false;
};

inline constexpr float kDefaultNoSkipTimer = 1;
inline constexpr float kDefaultBackgroundAlpha = 164.f / 255;
inline constexpr float kBackgroundAlphaInsideRestaurant = 80.f / 255;

/// One screen of a lesson: what the overlay shows, how it can be closed, and what closing it does.
struct TutorialScreen {
    TutorialScreenType type;
    std::optional<TobrinData> tobrin;
    std::vector<ActiveAreaData> activeAreas;
    /// A page of overlay/picture_pages.h, in place of the shadow.
    std::optional<int> backgroundImage;
    /// The key of a text at the foot of the screen, beside a button that closes it properly.
    std::string_view bottomText;

    /// Whether a tap in a hole closes the screen properly. If not, it aborts the lesson.
    bool activeAreasCloseProperly = true;
    /// Whether a tap on the shadow closes the screen properly. If not, it aborts the lesson, which is how a player
    /// skips one, unless `ignoreShadowClicks`.
    bool clickOutsideClosesProperly = false;
    /// A tap on the shadow does nothing, so that the lesson cannot be skipped.
    bool ignoreShadowClicks = false;
    /// If set, gives the seconds after which it closes properly by itself. It takes no taps meanwhile.
    std::function<float()> timer;
    /// The seconds during which no tap aborts it, so that it is read before it can be skipped. Proper closes are
    /// never held back.
    float noSkipTimer = kDefaultNoSkipTimer;
    float backgroundAlpha = kDefaultBackgroundAlpha;

    /// No tap gets past the overlay, so this is where a screen does what it has taught. It also runs after an abort,
    /// when its target may be gone.
    std::function<void(CloseType)> onClose;
};

}  // namespace vantorel
