
/*
 * Drives the game from launch to the main menu, or to the screen that holds it back, under good
 * and bad conditions: a lost network, a damaged save, a full or locked folder, an outdated build,
 * a failing step, a faulty table server. Options, saved values and files are put in place first,
 * because the first call to GetDriver or Play starts the game and reads them. Globals are reached
 * only after that. The outcome is then judged by the scene, the wallet, the files and the
 * analytics events sent.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "core/asset_packs/assets_provider.h"
#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "core/scenes/scene_contracts.h"
#include "core/ui/buttons.h"
#include "core/wallet/wallet.h"
#include "driver/inspect.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "events/seasons/disabled_seasons_service.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

class Startup : public Journey {
protected:
    static bool InMenu() { return Scenes().Find(scene_names::kMainMenu) != nullptr; }
    // Gives up after 60 seconds and returns false, so callers that go on to use the menu wrap it
    // in ASSERT_TRUE.
    bool ReachesMenu() { return GetDriver().WaitUntil(InMenu, 60); }

    // std::get throws if the parameter holds another type, which fails the test instead of
    // comparing a converted value.
    static std::int64_t Number(const platform::EventParameter& parameter) {
        return std::get<std::int64_t>(parameter.value);
    }
};

TEST_F(Startup, ANewPlayerReachesTheMenuAndFindsTheirCoinsNextTime) {
    ASSERT_TRUE(ReachesMenu());
    const auto times = Sent("app_loaded").at(0);
    EXPECT_EQ(times.size(), 14u);
    EXPECT_EQ(times.back().name, "Value");
    EXPECT_TRUE(Sent("app_open").empty());
    EXPECT_FALSE(Global<AppModel>().RestaurantCSV.Levels.empty());
    Global<Wallet>().AddCoins(25);

    Restart();
    ASSERT_TRUE(ReachesMenu());
    // A new wallet holds 500 coins, so the 25 added before the restart make 525 only if they were
    // saved.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 525);
    // Gives a late report time to arrive before its absence is checked.
    GetDriver().Wait(31);
    EXPECT_TRUE(Sent("app_loading_takes_too_long").empty());
}

TEST_F(Startup, TheOpeningIsReportedWithTheTimeOfTheLastRun) {
    Set("Agreement", "1");
    // Month first: one day and five seconds after the start of 1970, so 86400 + 5 = 86405 seconds
    // is expected in the event.
    Set("GameTime_Timer", "01/02/1970 00:00:05");
    ASSERT_TRUE(ReachesMenu());
    const auto event = Sent("app_open").at(0);
    EXPECT_EQ(Number(event.at(1)), 1);
    EXPECT_EQ(Number(event.at(2)), 86405);
    EXPECT_EQ(GPrefs::GetInt("GameOpen"), 2);
}

TEST_F(Startup, WithoutANetworkNothingIsTouchedUntilARetryFindsOne) {
    options.game.settings.Set("network.reachable", "false");
    // The second "until Retry" shows that retrying with the network still off leads back to the
    // same offer.
    Play("until Retry; tap Retry; wait 2; until Retry");
    EXPECT_FALSE(Global<platform::Files>().Exists("userData"));
    EXPECT_TRUE(Sent("app_loaded").empty());

    // The game is running by now, so the change goes to its live settings and no longer to the
    // start options.
    Global<platform::Settings>().Set("network.reachable", "true");
    Play("tap Retry");
    EXPECT_TRUE(ReachesMenu());
}

TEST_F(Startup, ADamagedSaveIsExplainedBeforeTheMenuOpens) {
    platform::DiskFiles files(folder.Path());
    files.Write("userData", "\2\7");
    // Time spent on the explanation must neither open the menu nor count as slow loading.
    Play("wait 40");
    EXPECT_FALSE(InMenu());
    EXPECT_TRUE(Sent("app_loading_takes_too_long").empty());
    ExpectTextsFit();

    Play("tap Ok");
    ASSERT_TRUE(ReachesMenu());
    // The unreadable bytes are kept under another name, while the player starts afresh with 500
    // coins.
    EXPECT_EQ(files.Read("userData.damaged"), "\2\7");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);
}

TEST_F(Startup, AFullDiskIsReportedForAsLongAsItLasts) {
    options.game.files = platform::FaultyFiles::On;
    ASSERT_TRUE(ReachesMenu());
    auto& files = platform::Simulated<platform::FaultyFiles, platform::Files>();
    // Zero lets no further write succeed; the coins added next give the game something to save.
    files.FailWritesAfter(0);
    Global<Wallet>().AddCoins(25);
    Play("until InfoCanvas/Info 1");
    ExpectTextsFit();
    Play("gone InfoCanvas/Info 5; until InfoCanvas/Info 60; gone InfoCanvas/Info 5");

    files.StopFailing();
    // While writes failed the notice came back within 60 seconds, so 70 quiet seconds show that it
    // has stopped.
    EXPECT_FALSE(GetDriver().WaitUntil([&] { return IsShown("InfoCanvas/Info"); }, 70));
}

TEST_F(Startup, AFolderMovedAwayWhileTheGameRunsIsSavedNoMoreAndThePlayerIsTold) {
    ASSERT_TRUE(ReachesMenu());
    const platform::TemporaryFolder away;
    std::filesystem::rename(folder.Path(), away.Path() + "/moved");
    // The old path now holds a different folder with equal contents, so checking that the path
    // exists would not reveal the move.
    std::filesystem::copy(away.Path() + "/moved", folder.Path(), std::filesystem::copy_options::recursive);
    const auto copied = platform::DiskFiles(folder.Path()).Read("userData", 8 << 20);
    // Without this, two failed reads would compare equal at the end and prove nothing.
    ASSERT_TRUE(copied);

    // A second game may start on the copy, which the first must leave to it.
    Global<Wallet>().AddCoins(25);
    Play("until InfoCanvas/Info 1");
    EXPECT_THAT(Play("ui"), testing::HasSubstr(Translate("disk_full").substr(0, 20)));
    ExpectTextsFit();
    EXPECT_EQ(platform::DiskFiles(folder.Path()).Read("userData", 8 << 20), copied);
}

TEST_F(Startup, OnlyOneCopyOfTheGameUsesADataFolder) {
    {
        // The lock lasts until the end of this block; the start after it must then succeed.
        platform::DiskFiles otherCopy(folder.Path());
        otherCopy.Lock();
        EXPECT_THROW(GetDriver(), std::runtime_error);
    }
    EXPECT_TRUE(ReachesMenu());
}

TEST_F(Startup, AWalletOutOfRangeNeitherStaysInDebtNorWrapsRound) {
    Set("firstTimeingameforhearts", "1");
    Set("TotalGems", "-7");
    Set("VantorelStar", "2147483647");
    ASSERT_TRUE(ReachesMenu());
    Wallet& wallet = Global<Wallet>();
    EXPECT_EQ(wallet.TotalGems(), 0);
    // One step beyond a total that was loaded at the largest 32-bit signed value must end at the
    // cap, not at a negative number.
    wallet.SetTotalStar(wallet.TotalStar() + 1);
    EXPECT_EQ(wallet.TotalStar(), PlayerStatHolder::kMost);
}

TEST_F(Startup, AnOutdatedGameStopsAtTheUpdateScreen) {
    platform::DiskFiles(folder.Path()).Write("remote_config.json", R"({"game_update_version": "9.10.0"})");
    Play("until Update; wait 31");
    EXPECT_FALSE(InMenu());
    EXPECT_TRUE(Sent("app_loaded").empty());
    EXPECT_TRUE(Sent("app_loading_takes_too_long").empty());
}

TEST_F(Startup, AStepThatFailsOffersARetry) {
    struct FailsOnce : DisabledSeasonsService {
        void Initialize() override {
            // std::exchange returns the old value: the first call sees false and throws, and later
            // calls see true and do nothing.
            if (!std::exchange(failed, true)) throw std::runtime_error("out of order");
        }
        bool failed = false;
    };
    GetDriver();
    // Replaces the service once the game exists but before Play lets the start run on.
    Provide<ISeasonsService>(std::make_unique<FailsOnce>());
    Play("until Retry; tap Retry");
    ASSERT_TRUE(ReachesMenu());
    // The same 14 parameters as after a smooth start, so the failed attempt leaves none missing or
    // doubled.
    EXPECT_EQ(Sent("app_loaded").at(0).size(), 14u);
}

TEST_F(Startup, ASeasonsPackReplacesThePicturesThatItHolds) {
    struct Winter : DisabledSeasonsService {
        std::optional<std::string> TryGetAssetsKey() const override { return "Winter"; }
    };
    GetDriver();
    Provide<ISeasonsService>(std::make_unique<Winter>());
    Global<AddressableAssetsProvider>().Initialize();
    // The pack column matches the key that Winter returns. The row covers the tablet icon alone,
    // so the shop icon checked below keeps its usual picture.
    Global<AddressableAssetsProvider>().AddLibrary("pack,type,asset\nWinter,MenuIconTablet,ui/gift");
    Play("until Play; tap Play; until TopMenu/Tablet");
    EXPECT_EQ(driver::FindShown("TopMenu/Tablet").at(0)->Require<ui::PushButton>().Picture().GetSprite().Name(),
              "ui/gift");
    EXPECT_EQ(Global<AddressableAssetsProvider>().GetAsset(CustomAssetType::MenuIconShop), "lobby/shop");
}

TEST_F(Startup, WhateverTheTableServerDoesTheStartGoesOnWithinTheDownloadsTimeLimit) {
    using Fault = LoopbackServer::Fault;
    LoopbackServer server([](auto&) { return LoopbackServer::Reply{"never a table"}; });
    options.game.settings.Set("tables.url", server.Url());
    // The game's clock races on while the stalled request waits, so the limit is reached at once.
    options.keepsPaceWithRequests = false;
    for (const Fault fault : {Fault::Stall, Fault::Drop, Fault::Reset, Fault::CutShort}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.SetFault(fault);
        // Otherwise the line logged for an earlier fault would satisfy the check for this one.
        log.clear();
        // Ten seconds for the general file, and time for the menu to come; the game's clock runs far ahead of the
        // machine's here, so a limit kept by the machine's alone would not have run out yet.
        Play("wait 12");
        EXPECT_TRUE(InMenu());
        EXPECT_TRUE(Sent("app_loading_takes_too_long").empty());
        EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& line) {
            return line.starts_with("Using the built-in tables, because the download of general failed");
        }));
        Restart();
    }
    // The server notes requests even when it spoils the reply; the first one dates from the Stall
    // round.
    EXPECT_EQ(server.Requests().at(0).path, "/path1/USA/default/general.csv");
}

}  // namespace
}  // namespace vantorel
