/*
 * Holds the two rules that end a level, one counting seconds and one counting customers, and the
 * factory that picks between them. Each rule keeps its own counters, writes to the duration
 * display and publishes OnDurationEnded once its limit is met. ApplyBooster raises the limit,
 * which can turn IsFinished back to false and let play go on.
 */
#include "level_rules/goals/duration_strategy.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/model/level_data.h"
#include "core/model/level_resources.h"

namespace vantorel {
namespace {

constexpr float kAdditionalSeconds = 30;
constexpr float kAlertSeconds = 10;
constexpr int kAdditionalCustomers = 3;

class TimeDurationStrategy : public DurationStrategy {
public:
    TimeDurationStrategy(int seconds, std::string sprite, IRestaurantDurationUi& ui)
        : ui(ui), sprite(std::move(sprite)), timeLimit(static_cast<float>(seconds)) {
        UpdateUi();
    }

    bool IsFinished() const override { return timePassed > timeLimit; }

    void Update(float dt) override {
        timePassed += dt;
        UpdateUi();
        // Published on each Update past the limit, not just the first, so subscribers must cope
        // with repeats.
        if (IsFinished()) OnDurationEnded.Publish();
    }

    void ApplyBooster(BoostType booster) override {
        // A 60-second level becomes 90; the display follows with the next Update.
        if (booster == BoostType::AdditionalTime) timeLimit += kAdditionalSeconds;
    }

    FailPopupSettings GetFailPopupSettings() const override {
        return {.popupTitle = "YouRanOutOfTime",
                .continueButtonText = "AddTimeOnLevelFailed",
                .failType = FailedType::TimesUp,
                .goalFailImage = sprite,
                .booster = BoostType::AdditionalTime};
    }

private:
    void UpdateUi() {
        const float left = timeLimit - timePassed;
        // The cast drops the fraction, so 59.9 reads "59", and an overrun of less than a second
        // reads "0".
        ui.SetDuration(std::to_string(static_cast<int>(left)));
        ui.SetAlertTimerActive(left > 0 && left < kAlertSeconds);
    }

    IRestaurantDurationUi& ui;
    std::string sprite;
    float timeLimit;
    float timePassed = 0;
};

// Follows customers through three counts: added stops the spawning, entered is shown, passed ends
// the level. With a limit of 10, no more are allowed after the tenth is added, but play lasts
// until the tenth has left.
class WaitersCountStrategy : public DurationStrategy {
public:
    WaitersCountStrategy(int waitersLimit, IRestaurantGameplayEventsSender& events, IRestaurantDurationUi& ui)
        : ui(ui), waitersLimit(waitersLimit) {
        events.OnWaiterAdded.Subscribe(this, [this] { ++waitersAdded; });
        events.OnWaiterEntered.Subscribe(this, &WaitersCountStrategy::HandleWaiterEntered);
        events.OnWaiterExited.Subscribe(this, &WaitersCountStrategy::HandleWaiterExited);
        UpdateUi();
    }

    bool IsFinished() const override { return waitersPassed >= waitersLimit; }
    bool SpawnAllowed() const override { return waitersAdded < waitersLimit; }

    void ApplyBooster(BoostType booster) override {
        if (booster != BoostType::AdditionalCustomers) return;
        // Going from 10 to 13 also makes SpawnAllowed true again, so the extra customers can be
        // called.
        waitersLimit += kAdditionalCustomers;
        UpdateUi();
    }

    FailPopupSettings GetFailPopupSettings() const override {
        return {.popupTitle = "NoWaiters",
                .continueButtonText = "threeCastomers",
                .failType = FailedType::NoMoreWaiters,
                .booster = BoostType::AdditionalCustomers};
    }

private:
    void HandleWaiterEntered() {
        ++waitersEntered;
        UpdateUi();
    }

    void HandleWaiterExited() {
        ++waitersPassed;
        if (IsFinished()) OnDurationEnded.Publish();
    }

    void UpdateUi() { ui.SetDuration(fmt::format("{}/{}", waitersEntered, waitersLimit)); }

    IRestaurantDurationUi& ui;
    int waitersLimit;
    int waitersAdded = 0;
    int waitersEntered = 0;
    int waitersPassed = 0;
};

}  // namespace

std::unique_ptr<DurationStrategy> MakeDurationStrategy(const LevelData& levelData,
                                                       IRestaurantGameplayEventsSender& events,
                                                       IRestaurantDurationUi& ui) {
    const int limit = levelData.DurationRestrictionValue;
    switch (levelData.DurationRestrictionType) {
        case LevelDurationRestrictionType::Timer:
            return std::make_unique<TimeDurationStrategy>(limit, LevelResources::Of(levelData).DurationSprite, ui);
        case LevelDurationRestrictionType::Waiters:
            return std::make_unique<WaitersCountStrategy>(limit, events, ui);
    }
    // Reached when the stored type matches neither case.
    throw std::out_of_range("Unknown duration rule");
}

}  // namespace vantorel
