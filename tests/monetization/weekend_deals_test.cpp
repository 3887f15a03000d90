#include <gmock/gmock.h>

#include "core/events/core_events.h"
#include "core/save/gprefs.h"
#include "monetization/deals/weekend_deals_service.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

/// Friday 6 March 2026, one second before the deal of that week opens.
constexpr auto kFridayNight = sys_days(2026y / March / 6) + 23h + 59min + 59s;

class WeekendDeals : public ModelTest {
protected:
    WeekendDeals() {
        Clock().Set(platform::UtcTime(kFridayNight));
        GetEvent<WeekendDealsUpdatedEvent>().Subscribe(
            &listener, [this](const WeekendDealUpdateEventData& data) { updates.push_back(data); });
    }

    WeekendDealsService& Service() { return Global<WeekendDealsService>(); }
    void Start() { Service().Init(clock); }
    void Tick(seconds span = 1s) {
        Clock().Advance(static_cast<double>(span.count()));
        Service().Update();
    }

    DateTimeProvider clock;
    Owner listener;
    std::vector<WeekendDealUpdateEventData> updates;
};

TEST_F(WeekendDeals, TheDealIsOpenForTheLastTwoDaysOfTheWeekAndNewWeeksStartAfresh) {
    Start();
    EXPECT_FALSE(Service().IsActive());
    Service().Update();
    EXPECT_TRUE(updates.empty());
    Tick();
    ASSERT_TRUE(Service().IsActive());
    EXPECT_EQ(Service().TimeLeft(), 47h + 59min + 59s);
    EXPECT_EQ(updates.back().TimeLeft, 47h + 59min + 59s);
    Service().SetStepNumber(3);
    Service().SetPackNumber(2);

    Tick(47h + 59min + 58s);  // Sunday 23:59:58
    EXPECT_TRUE(updates.back().WeekenDealsActive);
    const size_t sent = updates.size();
    Tick();  // the week's end
    EXPECT_FALSE(Service().IsActive());
    ASSERT_EQ(updates.size(), sent + 1);
    EXPECT_FALSE(updates.back().WeekenDealsActive);
    EXPECT_EQ(Service().GetStepNumber(), 3);
    Tick();  // Monday
    EXPECT_EQ(Service().GetStepNumber(), 1);
    EXPECT_EQ(Service().GetPackNumber(), 0);
    EXPECT_EQ(updates.size(), sent + 1) << "a closed deal says so once";
    EXPECT_EQ(WeekendDealsState::FromJson(GPrefs::GetString("WeekendDealState")).stepNumber, 3)
        << "the new week is saved only when a step changes";
}

TEST_F(WeekendDeals, AClaimedDealStaysClosedUntilTheNextWeekend) {
    Clock().Advance(3600);  // Saturday
    Start();
    ASSERT_TRUE(Service().IsActive());
    Service().SetClaimed();
    Tick();
    EXPECT_FALSE(Service().IsActive());
    EXPECT_FALSE(updates.back().WeekenDealsActive);
    Tick(days(6));  // the next Friday
    EXPECT_FALSE(Service().IsActive());
    Tick(days(1));
    EXPECT_TRUE(Service().IsActive());
    EXPECT_FALSE(Service().IsClaimed());
}

TEST_F(WeekendDeals, AStateOfAnotherWeekOrADamagedOneGivesWayToThisWeeksStart) {
    Clock().Advance(3600);
    const DateTime lastWeek = Now() - days(7);
    const std::string damaged = R"({"lastWeekendDate":{"value":"x"},"claimed":false})";
    for (const std::string& saved : {WeekendDealsState::CreateDefault(lastWeek, Monday).ToJson(), damaged}) {
        SCOPED_TRACE(saved);
        GPrefs::SetString("WeekendDealState", saved);
        Start();
        Service().RestoreState();
        EXPECT_TRUE(Service().IsActive());
        EXPECT_EQ(Service().GetStepNumber(), 1);
    }
    EXPECT_EQ(GPrefs::GetString("WeekendDealState.damaged"), damaged);

    WeekendDealsState progress = WeekendDealsState::CreateDefault(Now(), Monday);
    progress.stepNumber = 2;
    GPrefs::SetString("WeekendDealState", progress.ToJson());
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    EXPECT_EQ(Service().GetStepNumber(), 2) << "a cloud restore reads the state again";
}

}  // namespace
}  // namespace vantorel
