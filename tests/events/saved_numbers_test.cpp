// Numbers in saved and remote JSON that the reader's integer or float cannot hold are damage, never a conversion.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/model/quests_model.h"
#include "events/quests/quests_state.h"
#include "monetization/purchase_deal/currency_loader.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

TEST(WholeNumbers, FromADoubleKeepEveryValueOfTheTypeAndNothingBeyond) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The fraction is cut off before the range is checked, so 2147483647.9 still fits an int
    // although it is above the largest one. The same cut towards zero turns -0.5 into 0 and 255.5
    // into 255.
    EXPECT_EQ(CheckedWhole<int>(2147483647.9), 2147483647);
    EXPECT_EQ(CheckedWhole<int>(-2147483648.9), -2147483648);
    EXPECT_EQ(CheckedWhole<int>(-0.5), 0);
    // The lowest 64-bit value is a power of two and therefore exact as a double, so it has to be
    // accepted.
    EXPECT_EQ(CheckedWhole<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CheckedWhole<unsigned char>(255.5), 255);
    // The first two lie one step outside int on either side. NaN compares false with everything,
    // so a range check must be written in a way that refuses it.
    for (const double beyond : {2147483648.0, -2147483649.0, 1e85, kNan, kInfinity, -kInfinity}) {
        EXPECT_FALSE(CheckedWhole<int>(beyond)) << beyond;
    }
    EXPECT_FALSE(CheckedWhole<std::int64_t>(9223372036854775807.0));  // That double is 2^63.
    EXPECT_FALSE(CheckedWhole<unsigned char>(256));
    EXPECT_FALSE(CheckedWhole<unsigned char>(-1));
}

// Changes the first place where the given piece occurs, in its own copy of the text. It throws
// when the piece is missing, because an unchanged sample would otherwise be tested as if it were
// damaged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("the sample lacks " + std::string(from));
    return text.replace(at, from.size(), to);
}

class SavedNumbers : public ModelTest {};

TEST_F(SavedNumbers, BeyondTheirTypeAreDamageToEveryReader) {
    const std::string deal =
        R"({"state":1,"packId":"starter_2","currentPackTimeoutTime":{"value":134169912000000000},)"
        R"("ignoreCompletedLevelsTill":{"value":0},"currentPackState":0,"maxCost":4.99,"levelCompletedAfterPackExpired":2})";
    const std::string weekend =
        R"({"lastWeekendDate":{"value":134175167990000000},"claimed":false,"stepNumber":2,"packNumber":1})";
    const std::string quests =
        R"({"createDailyQuestsTime":{"value":134170560000000000},"dailyQuestProgress":[{"progress":1,"target":3,)"
        R"("reward":3,"questTypeTyped":8,"rewarded":false}],"generalQuestsProgress":[],)"
        R"("generalQuestsLevel":[{"questTypeTyped":0,"level":3}]})";
    const std::string remoteQuests = R"([{"QuestType":"GeneralQuestTodo","Required":5,"RequiredMultiplier":1.5,)"
                                     R"("Reward":5,"RewardMultiplier":1.2,"QuestName":"x"}])";
    const std::string rates = R"({"usd":{"USD":1,"EUR":0.92}})";
    // These wrappers give five different readers one signature and drop their results, since the
    // test only asks whether they throw.
    const auto readDeal = [](const std::string& text) { PurchaseDealStateData::FromJson(text); };
    const auto readWeekend = [](const std::string& text) { WeekendDealsState::FromJson(text); };
    const auto readQuests = [](const std::string& text) { QuestsSavedState::FromJson(text); };
    const auto readRemoteQuests = [](const std::string& text) { RemoteQuestsData::Read(text); };
    const auto readRates = [](const std::string& text) { CurrencyLoader::Parse(text); };

    // Most of these wrap round into a value that the reader would take for a sound one.
    const struct {
        // Each case names a reader, a text it accepts, and the piece to exchange. For example
        // 4294967297 is 2^32 + 1, which cut to 32 bits would be a plausible 1, and
        // 18446744073709551617 is 2^64 + 1, which would do the same in 64 bits. In the same way
        // 4294967304 would become kind 8. The value 1e39 fits a double but is above the largest
        // float, and true is no number at all.
        std::function<void(const std::string&)> read;
        std::string valid;
        std::string_view from;
        std::string_view to;
    } cases[] = {
        {readDeal, deal, R"("state":1)",
         R"("state":1234567890123456789012345678901234567890123456789012345678901234567890123456789012345)"},
        {readDeal, deal, R"("currentPackState":0)", R"("currentPackState":4294967297)"},
        {readDeal, deal, R"(Expired":2)", R"(Expired":2147483648)"},
        {readDeal, deal, R"(Expired":2)", R"(Expired":-1e30)"},
        {readDeal, deal, R"("maxCost":4.99)", R"("maxCost":1e300)"},
        {readDeal, deal, R"("state":1)", R"("state":true)"},
        {readWeekend, weekend, R"("stepNumber":2)", R"("stepNumber":4294967298)"},
        {readWeekend, weekend, R"("packNumber":1)", R"("packNumber":18446744073709551617)"},
        {readQuests, quests, R"("progress":1)", R"("progress":10000000000000000001)"},
        {readQuests, quests, R"("questTypeTyped":8)", R"("questTypeTyped":4294967304)"},
        {readQuests, quests, R"("level":3)", R"("level":9e18)"},
        {readRemoteQuests, remoteQuests, R"("Required":5)", R"("Required":4294967301)"},
        {readRemoteQuests, remoteQuests, R"("RequiredMultiplier":1.5)", R"("RequiredMultiplier":1e39)"},
        {readRates, rates, R"("EUR":0.92)", R"("EUR":1e300)"},
    };
    for (const auto& sample : cases) {
        // The undamaged text is read first. If it throws, the test fails here, so the exception
        // expected below can only come from the exchanged number.
        sample.read(sample.valid);
        const std::string damaged = Replaced(sample.valid, sample.from, sample.to);
        // The type matters as well: the reader has to report a FormatError, and another exception
        // would not count.
        EXPECT_THROW(sample.read(damaged), FormatError) << damaged;
    }
}

}  // namespace
}  // namespace vantorel
