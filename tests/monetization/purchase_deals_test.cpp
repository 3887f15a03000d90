/*
 * Checks the purchase deals in two layers: first the tables and text helpers on their own, then
 * the service that offers packs over time. Small group and pack tables are spliced into the
 * shipped general table, so the parser's checks run against otherwise real data. The service tests
 * save a deal state or set a win count, start the service, then drive it with wins, purchases and
 * ticks on a test clock. They judge it by the pack on offer, the update events and the JSON saved
 * in GPrefs.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/model/csv_processors.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "engine/assets/asset_files.h"
#include "monetization/purchase_deal/deal_texts.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/product_ids.h"
#include "monetization/purchases/purchaser.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using PackState = PurchaseDealStateData::PackState;
using enum PurchaseDealsState;

// The rows of kGroups follow this column order. For "cheap" that means prices from 0 up to 10,
// then 60 minutes and 2 wins before the next pack when one times out, 120 minutes and 3 wins when
// one is bought, and A as the first pack.
constexpr std::string_view kGroupsHeader =
    "group,purchases_range,switch_deal_timeout,switch_deal_levels,switch_deal_levels_delay,"
    "switch_deal_timeout_on_purchase,switch_deal_levels_on_purchase,switch_deal_levels_delay_on_purchase,start_pack\n";
constexpr std::string_view kPacksHeader =
    "pack,lifetime,discount_label,gems,freelives_minutes,boost_dont_burn,boost_extra_waiters,boost_extra_time,"
    "boost_one_more_time,boost_easy_combo,boost_extra_coins,boost_instant_cook,boost_serve_all,boost_refill,storeId,"
    "storeIdIOS,next_pack\n";

/// Cheap players walk A, B, C, B, ...; those who paid 10 dollars or more get D.
constexpr std::string_view kGroups =
    "cheap,0_10,60,2,0,120,3,0,A\n"
    "rich,10_,60,2,0,120,3,0,D\n";
// Builds one row in the order of kPacksHeader: 40 is the discount, 10 the gems, 90 the minutes of
// free lives, and the nine numbers after them are the boosters. The lifetime is in minutes. Both
// store ids come from the pack id, so distinct ids give distinct SKUs.
std::string Pack(std::string_view id, std::string_view next, std::string_view lifetime = "60") {
    return fmt::format("{0},{2},40,10,90,1,0,2,0,0,0,0,0,3,sku_{0},ios_{0},{1}\n", id, next, lifetime);
}
std::string Packs() {
    return Pack("welcomepack", "welcomepack", "1440") + Pack("A", "B") + Pack("B", "C") + Pack("C", "B") +
           Pack("D", "D");
}

// Swaps what lies between a region's two marker lines and keeps the markers. The region must exist
// in the text, and the body must end with a line break so that the end marker still starts its own
// line. The end is searched from the start marker onwards, which skips the ends of earlier
// regions.
std::string ReplaceRegion(std::string text, std::string_view region, std::string_view body) {
    const std::string start = fmt::format(";REGION_START,{},\n", region);
    const size_t from = text.find(start) + start.size();
    return text.replace(from, text.find(";REGION_END", from) - from, body);
}

std::string GeneralWith(std::string_view groups, std::string_view packs) {
    std::string text = ReadAsset("tables/InternalCSV/general.csv");
    text = ReplaceRegion(text, "PurchaseDealsUserGroups", fmt::format("{}{}", kGroupsHeader, groups));
    return ReplaceRegion(text, "PurchaseDealsPacks", fmt::format("{}{}", kPacksHeader, packs));
}

std::string ReadError(std::string_view text) {
    return ErrorOf([&] { GeneralCSV::Parse(text); });
}

TEST(FloatRanges, HoldFromTheLowerBoundUpToTheUpperOne) {
    // The lower bound belongs to the range and the upper one does not. Spaces around the text are
    // ignored, a missing bound leaves that side open, and reversed bounds are swapped, so "10_5"
    // holds 5 but not 10.
    const struct {
        const char* text;
        float in[2];
        float out[2];
    } kRanges[] = {{"0_5", {0, 4.99f}, {5, -0.01f}},
                   {" 5_ ", {5, 1e30f}, {4.99f, -1}},
                   {"_5", {-1e30f, 4.99f}, {5, 6}},
                   {"10_5", {5, 9.99f}, {10, 4.99f}}};
    for (const auto& range : kRanges) {
        const FloatRange parsed = FloatRange::Parse(range.text);
        for (const float value : range.in) EXPECT_TRUE(parsed.Contains(value)) << range.text << " " << value;
        for (const float value : range.out) EXPECT_FALSE(parsed.Contains(value)) << range.text << " " << value;
    }
    EXPECT_THROW(FloatRange::Parse("5"), FormatError);
}

class DealTables : public ModelTest {};

TEST_F(DealTables, ChainsLoopAndTheNextPackFollowsThePlayersPriceBand) {
    const GeneralCSV file = GeneralCSV::Parse(GeneralWith(kGroups, Packs()));
    const auto& model = file.Table<PurchaseDealsModel>();
    // The chain stops at the first pack it already holds: C leads back to B, so B is not listed
    // again.
    EXPECT_THAT(model.Groups()[0].Chain, testing::ElementsAre("A", "B", "C"));
    EXPECT_THAT(model.GetPacksSKUs(), testing::ElementsAre("sku_welcomepack", "sku_A", "sku_B", "sku_C", "sku_D"));
    const auto next = [&](std::string_view pack, float price) {
        const PurchaseDealPack* found = model.GetNextPack(pack, price);
        return found ? found->PackId : "none";
    };
    EXPECT_EQ(next("welcomepack", 0), "A");
    EXPECT_EQ(next("A", 0), "B");
    EXPECT_EQ(next("C", 9.99f), "B");
    // B is not in the rich group's chain, so a payment of 10 goes to that group's start pack
    // instead of B's own next pack. The same rule brings D back to A at a price of 2.
    EXPECT_EQ(next("B", 10), "D");
    EXPECT_EQ(next("D", 2), "A");
    EXPECT_EQ(next("A", -1), "none");
    EXPECT_EQ(model.GetPackByStoreId("sku_C")->PackId, "C");
    const PurchaseDealPack& pack = *model.GetPackById("A");
    EXPECT_EQ(pack.BoosterCount(BoostType::BurnProofer), 1);
    EXPECT_EQ(pack.BoosterCount(BoostType::AdditionalTime), 2);
    EXPECT_EQ(pack.BoosterCount(BoostType::RefillTime), 3);
    // Boosters with a count of 0 are listed too, in column order.
    EXPECT_EQ(pack.Boosters.size(), 9u);
    EXPECT_EQ(pack.Boosters.front().first, BoostType::BurnProofer);
}

TEST_F(DealTables, OverlappingBandsGoToTheEarlierGroup) {
    const GeneralCSV file =
        GeneralCSV::Parse(GeneralWith("low,0_20,60,2,0,120,3,0,A\nhigh,10_,60,2,0,120,3,0,D\n", Packs()));
    // 15 lies in both bands, and the order of the rows decides.
    EXPECT_EQ(file.Table<PurchaseDealsModel>().GetNextPack("welcomepack", 15)->PackId, "A");
}

TEST_F(DealTables, AFileWithABrokenDealTableIsRefusedWhole) {
    const std::string good = Packs();
    // Besides plain format errors, the tables must agree with each other. With only the "cheap"
    // group left, for example, D is in no chain and the file is refused, while the welcome pack
    // needs no group but has to exist.
    const struct {
        const char* fault;
        std::string groups;
        std::string packs;
    } kFaults[] = {
        {"missing pack", std::string(kGroups), Pack("welcomepack", "welcomepack") + Pack("A", "Z") + Pack("D", "D")},
        {"no start pack", "cheap,0_,60,2,0,120,3,0,Q\n", good},
        {"in no group", "cheap,0_,60,2,0,120,3,0,A\n", good},
        {"no welcomepack", std::string(kGroups), Pack("A", "B") + Pack("B", "C") + Pack("C", "B") + Pack("D", "D")},
        {"repeated store id", std::string(kGroups), good + "E,60,1,1,1,1,1,1,1,1,1,1,1,1,sku_A,ios,E\n"},
        {"bad number", std::string(kGroups), good + "E,sixty,1,1,1,1,1,1,1,1,1,1,1,1,sku_E,ios,E\n"},
        {"missing column", std::string(kGroups), good + "E,60,1,1,1\n"},
        {"bad range", "cheap,0-10,60,2,0,120,3,0,A\nrich,10_,60,2,0,120,3,0,D\n", good},
    };
    for (const auto& [fault, groups, packs] : kFaults) {
        EXPECT_NE(ReadError(GeneralWith(groups, packs)), "no error") << fault;
    }
    // The pack for old users is named in a different part of the file, yet it is checked against
    // the pack table as well.
    std::string oldUsers = GeneralWith(kGroups, good);
    oldUsers.replace(oldUsers.find("InitialPurchaseDealPackForOldUsers,welcomepack"),
                     std::string_view("InitialPurchaseDealPackForOldUsers,welcomepack").size(),
                     "InitialPurchaseDealPackForOldUsers,Z");
    EXPECT_THAT(ReadError(oldUsers), testing::HasSubstr("Z"));
    EXPECT_THROW(GeneralCsvConfigProcessor::Process(GeneralWith("cheap,0_,60,2,0,120,3,0,Q\n", good)), FormatError);
}

TEST_F(DealTables, TheShippedDealsCoverEveryPriceAndEveryPackIsSoldAtAPrice) {
    const auto& model = Model().GeneralCsv.Table<PurchaseDealsModel>();
    float from = 0;
    for (const PurchaseDealsGroup& group : model.Groups()) {
        // Upper bounds are exclusive, so a band starting exactly where the previous one ends
        // leaves neither gap nor overlap. An open upper end reads as the largest float.
        EXPECT_EQ(group.PurchasesRange.lower, from) << group.GroupId;
        from = group.PurchasesRange.upper;
    }
    EXPECT_EQ(from, std::numeric_limits<float>::max());
    // Whole words are compared, so a SKU that is only the beginning of a longer one does not count
    // as found.
    const auto words = Split(ReadAsset("config/store_catalogue.txt"), " \n");
    for (const std::string& sku : model.GetPacksSKUs()) EXPECT_EQ(std::ranges::count(words, sku), 1) << sku;
}

class DealTextsTest : public ModelTest {};

TEST_F(DealTextsTest, TimesAndPricesAreWrittenAsTheStoreAndTheClockWriteThem) {
    EXPECT_EQ(DealTexts::Countdown(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(DealTexts::Countdown(-5), "00:00:00");
    // From an hour up the text turns to hours with at most two decimals and no trailing zeros: 100
    // / 60 gives 1.67.
    const std::pair<int, const char*> kLives[] = {{45, "45 min"}, {90, "1.5 hr"}, {120, "2 hr"}, {100, "1.67 hr"}};
    for (const auto& [minutes, text] : kLives) EXPECT_EQ(DealTexts::Lives(minutes), text);
    // The old price is the value divided by the share left after the discount: 4.99 / (1 - 0.40) =
    // 8.32. The result keeps the currency sign and separators of the store's text. A discount of
    // 100 would divide by zero, and a text without a number has no format to copy, so both give an
    // empty string.
    const struct {
        const char* price;
        double value;
        int discount;
        const char* old;
    } kPrices[] = {{"$4.99", 4.99, 40, "$8.32"},
                   {"$1,299.00", 1299, 50, "$2,598.00"},
                   {"1.299,00 €", 1299, 50, "2.598,00 €"},
                   {"4,99 €", 4.99, 40, "8,32 €"},
                   {"¥150", 150, 40, "¥250.00"},
                   {"$4.99", 4.99, 100, ""},
                   {"free", 0, 40, ""}};
    for (const auto& [price, value, discount, old] : kPrices) {
        EXPECT_EQ(DealTexts::OldPrice(price, value, discount), old) << price;
    }
}

TEST(Currencies, CodesAreFoundInLowerCaseAndNeverTwice) {
    const CurrencyRates rates = CurrencyLoader::Parse(R"({"usd": {"USD": 1, "Eur": 0.5}})");
    EXPECT_EQ(rates, (CurrencyRates{{"eur", 0.5f}, {"usd", 1}}));
    // In turn: two codes that become equal in lower case, a table without usd, broken JSON, and a
    // rate of zero, which could not serve as a divisor when a price is turned into dollars.
    for (const char* bad : {R"({"usd": {"EUR": 1, "eur": 2}})", R"({"eur": {}})", "{", R"({"usd": {"EUR": 0}})"}) {
        EXPECT_THROW(CurrencyLoader::Parse(bad), FormatError) << bad;
    }
    EXPECT_EQ(CurrencyLoader().LoadCurrencies().at("usd"), 1);
}

/// A player and the deal service over the test tables, with the threshold at 15 wins.
class Deals : public ModelTest {
protected:
    // The tables go in before any test starts the service, and the subscription comes early enough
    // to record the updates sent during the start.
    Deals() {
        GeneralCsvConfigProcessor::Process(GeneralWith(kGroups, Packs()));
        GetEvent<PurchaseDealUpdated>().Subscribe(
            &listener, [this](const PurchaseDealUpdatedEventArgs& args) { updates.push_back(args); });
    }

    PurchaseDealsService& Service() { return Global<PurchaseDealsService>(); }
    void Start() { Service().Init(clock, std::make_unique<CurrencyLoader>()); }
    // The win count is raised first, so the service finds the win already counted when it hears of
    // the level.
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Progress::SetLevelsWon(Progress::LevelsWon() + 1);
            Service().LevelCompleted(true);
        }
    }
    static void Pass(TimeSpan span) { Clock().Advance(TotalSeconds(span)); }
    /// To the next time of day at that hour and minute.
    static void PassUntil(int hour, int minute) {
        // A time already past today means tomorrow: at 10:30, asking for 10:00 gives -30 minutes,
        // plus a day 23.5 hours.
        TimeSpan span = Today() + std::chrono::hours(hour) + std::chrono::minutes(minute) - Now();
        if (span < TimeSpan::zero()) span += std::chrono::days(1);
        Pass(span);
    }
    void Buy(std::string_view sku, double price, std::string currency = "USD") {
        Service().RegisterPurchase({.id = std::string(sku), .isoCurrencyCode = std::move(currency), .price = price});
    }
    // The state can still name a pack during a cooldown, so the id counts as an offer only while
    // the state is Active.
    std::string Offered() const {
        const auto& state = Global<PurchaseDealsService>().State();
        return state.state == Active ? state.packId : "none";
    }
    /// Ticks as the timer would, and says what is on offer then.
    std::string TickAfter(TimeSpan span) {
        Pass(span);
        Service().Tick();
        return Offered();
    }
    DateTimeProvider clock;
    Owner listener;
    std::vector<PurchaseDealUpdatedEventArgs> updates;
};

TEST_F(Deals, TheWelcomePackComesAtTheSixteenthWinAndNeverForALoss) {
    Progress::SetLevelsWon(14);
    Start();
    EXPECT_EQ(Service().State().state, Disabled);
    Win();
    Service().LevelCompleted(false);
    EXPECT_EQ(Offered(), "none");
    EXPECT_TRUE(updates.empty());
    // The threshold of 15 has to be passed, not just reached: the win that made 15 offered
    // nothing, and this one makes 16.
    Win();
    EXPECT_EQ(Offered(), "welcomepack");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].SecondsLeft, 1440 * 60);
    EXPECT_EQ(updates[0].State, Active);
    EXPECT_EQ(PurchaseDealStateData::FromJson(GPrefs::GetString("PurhaseDeals")).packId, "welcomepack");
}

TEST_F(Deals, AfterTheWelcomePackTheNextComesAtMidnightWithoutLevels) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought);
        // The service is one global object shared by both rounds, so the saved deal is dropped
        // here and the state restored after the start.
        GPrefs::DeleteKey("PurhaseDeals");
        Progress::SetLevelsWon(16);
        // Buying at 23:50 leaves ten minutes to midnight, less than either group cooldown, which
        // shows that the day's end and not a fixed wait brings the next pack.
        PassUntil(bought ? 23 : 10, bought ? 50 : 0);
        Start();
        Service().RestoreState();
        ASSERT_EQ(Offered(), "welcomepack");
        if (bought) {
            Buy("sku_welcomepack", 1.99);
            EXPECT_EQ(updates.back().PackState, PackState::Purchased);
        } else {
            Pass(1440min);
            Service().Tick();
            EXPECT_EQ(updates.back().PackState, PackState::TimedOut);
        }
        EXPECT_EQ(Service().State().state, Cooldown);
        EXPECT_EQ(TickAfter(Today() + 24h - 1s - Now()), "none");
        EXPECT_EQ(TickAfter(2s), "A");
    }
}

TEST_F(Deals, AGroupedPackWaitsItsTimeAndThenItsWinsWhichAreSavedAsTheyCount) {
    Progress::SetLevelsWon(20);
    GPrefs::SetString(
        "PurhaseDeals",
        PurchaseDealStateData{.state = Active, .packId = "A", .currentPackTimeoutTime = Now() + 10min}.ToJson());
    Start();
    EXPECT_EQ(TickAfter(10min), "none");
    EXPECT_EQ(updates.back().State, Cooldown);
    // These wins are not credited later: after the wait two fresh ones are still needed.
    Win(3);  // within the 60 minutes of waiting
    EXPECT_EQ(TickAfter(61min), "none");
    Win();
    EXPECT_EQ(PurchaseDealStateData::FromJson(GPrefs::GetString("PurhaseDeals")).levelCompletedAfterPackExpired, 1);
    EXPECT_EQ(Offered(), "none");
    // The second counted win offers B at once, without a tick.
    Win();
    EXPECT_EQ(Offered(), "B");
    EXPECT_EQ(Service().SecondsLeft(), 3600);
}

TEST_F(Deals, APackThatRanOutWhileTheGameWasClosedKeepsItsStoredCooldown) {
    Progress::SetLevelsWon(20);
    // The stored wait is over and 5 wins exceed the 2 needed, so C comes with the next tick. A
    // cooldown begun afresh at the start would ask for another 60 minutes and 2 wins.
    GPrefs::SetString("PurhaseDeals", PurchaseDealStateData{.state = Active,
                                                            .packId = "B",
                                                            .currentPackTimeoutTime = Now() - 1min,
                                                            .ignoreCompletedLevelsTill = Now() - 1h,
                                                            .levelCompletedAfterPackExpired = 5}
                                          .ToJson());
    Start();
    EXPECT_EQ(Service().State().state, Cooldown);
    EXPECT_EQ(Service().State().currentPackState, PackState::TimedOut);
    EXPECT_EQ(TickAfter(1s), "C");
}

TEST_F(Deals, ThePricePaidForAnyProductChoosesTheNextGroup) {
    Progress::SetLevelsWon(20);
    GPrefs::SetString(
        "PurhaseDeals",
        PurchaseDealStateData{.state = Active, .packId = "A", .currentPackTimeoutTime = Now() + 10min}.ToJson());
    Start();
    Buy("27gems", 9.99);
    // Rates are units per dollar, so 10 euros at 0.92 are 10 / 0.92 = 10.87 dollars. The state
    // keeps the highest single payment, not the sum.
    Buy("60gems", 10, "eur");   // 10.87 dollars
    Buy("130gems", 99, "XYZ");  // no rate: counts nothing
    EXPECT_EQ(Offered(), "A");
    EXPECT_NEAR(PurchaseDealStateData::FromJson(GPrefs::GetString("PurhaseDeals")).maxCost, 10 / 0.92f, 0.01f);
    // Only buying the offered pack ends the offer. The purchase cooldown of 120 minutes and 3 wins
    // follows, and the lower price of 1.99 leaves the maximum in the rich band, hence D.
    Buy("sku_A", 1.99);
    EXPECT_EQ(TickAfter(121min), "none");
    Win(3);
    EXPECT_EQ(Offered(), "D");
}

TEST_F(Deals, APlayerWhoPaidBeforeStartsWithThePackForOldUsers) {
    std::string text = GeneralWith(kGroups, Packs());
    const std::string_view from = "InitialPurchaseDealPackForOldUsers,welcomepack";
    // C replaces the welcome pack as the entry for old users, since otherwise both kinds of player
    // would get the same pack and the test could not tell them apart.
    GeneralCsvConfigProcessor::Process(
        text.replace(text.find(from), from.size(), "InitialPurchaseDealPackForOldUsers,C"));
    Progress::SetLevelsWon(30);
    Purchaser::SetBoughtAnything(true);
    Start();
    EXPECT_EQ(Offered(), "C");
    EXPECT_EQ(PurchaseDealStateData::FromJson(GPrefs::GetString("PurhaseDeals")).packId, "C");
}

TEST_F(Deals, ADamagedStateIsKeptAsideAndStartsAgain) {
    const std::string unknownPack = PurchaseDealStateData{.state = Cooldown, .packId = "Q"}.ToJson();
    // The pattern hits the count of wins after a pack expired and turns its 0 into 85 nines, a
    // valid JSON number that fits no int.
    const std::string hugeCount = std::regex_replace(PurchaseDealStateData{}.ToJson(), std::regex("Expired\":0"),
                                                     "Expired\":" + std::string(85, '9'));
    for (const std::string& damaged :
         {std::string("{\"state\":"), unknownPack, std::string(R"({"state":7})"), hugeCount}) {
        SCOPED_TRACE(damaged);
        Progress::SetLevelsWon(30);
        GPrefs::SetString("PurhaseDeals", damaged);
        Start();
        Service().RestoreState();
        // The unreadable text is copied unchanged to a second key before the new state takes its
        // place.
        EXPECT_EQ(GPrefs::GetString("PurhaseDeals.damaged"), damaged);
        EXPECT_EQ(PurchaseDealStateData::FromJson(GPrefs::GetString("PurhaseDeals")).packId, "welcomepack");
    }
}

}  // namespace
}  // namespace vantorel
