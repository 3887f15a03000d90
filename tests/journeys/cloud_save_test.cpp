/*
 * Plays signing in, uploading, restoring, signing out and deleting through the game's own screens,
 * with a folder in the place of the cloud server. Each device is a folder too, and MoveTo changes
 * from one to the other while the cloud's folder stays. Restart ends a run, and files or settings
 * are changed before the next one is driven. Many tests tell the saves apart by their coins: 500
 * on a new device and 777 in the prepared copy.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/catalog/boost_type.h"
#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "core/save/player_stats.h"
#include "core/scenes/scene_management.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/cloud/cloud_reply.h"
#include "core/services/database_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "engine/runtime/time.h"
#include "level/characters/characters_manager.h"
#include "platform/cloud_server.h"
#include "support/cloud_journey.h"
#include "support/faulty_files.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Changes several kinds of stored state on the first device, uploads them and expects the same
// values on the second.
TEST_F(CloudSave, ProgressMadeOnOneDeviceComesBackOnAnother) {
    Connect();
    EXPECT_EQ(Global<Wallet>().TotalStar(), 3);
    EXPECT_TRUE(IsShown("Like"));
    Restart();

    Play("level DonutResturant 2");
    Global<BoostsIngameData>().ChangeBoostsAmount(BoostType::ServeAll, 4);
    Global<CharactersManager>().OpenSkinForCharacter(CharacterType::MIA, "UniformSkin");
    Global<CharactersManager>().SelectSkinForCharacter(CharacterType::MIA, "UniformSkin");
    SoundManager::SetMusicEnabled(false);
    GPrefs::SetInt("VantorelHearts", 2);
    Global<Lives>().RefreshHeart();
    ASSERT_TRUE(driver::Autoplay(GetDriver()).won);
    Play("wait 1");
    // Noted before MoveTo, because afterwards the globals belong to the other device's game.
    const std::string coins = std::to_string(Global<Wallet>().TotalCoin());
    const int boosters = Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll);
    const std::string donutLevels = Global<AppModel>().RestaurantCSV.Levels;

    MoveTo(second);
    // The stray blank and the different capitals must still lead to the account that was opened as
    // Ann.
    SignIn(" aNN");
    Play("until Server/Keep");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("Server/Levels"), "22");
    EXPECT_EQ(TextOf("Server/Coins"), coins);
    EXPECT_EQ(TextOf("Device/Coins"), "500");
    Play("tap Server/Keep; wait 1");
    ExpectTextsFit();
    // The first round reads the values just after the restore. The second reads them after a
    // restart, so a restore that reached memory but not the disk would fail there.
    for (const char* run : {"restored", "restarted"}) {
        SCOPED_TRACE(run);
        Play("until Account");
        EXPECT_EQ(std::to_string(Global<Wallet>().TotalCoin()), coins);
        // Three stars came with the sign-in and one more with the level that was won.
        EXPECT_EQ(Global<Wallet>().TotalStar(), 4);
        EXPECT_EQ(Global<Lives>().Count(), 3);
        EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), boosters);
        EXPECT_EQ(Global<CharactersManager>().GetCharacterSelectedSkin(CharacterType::MIA), "UniformSkin");
        EXPECT_EQ(Global<AppModel>().RestaurantCSV.Levels, donutLevels);
        EXPECT_FALSE(SoundManager::MusicEnabled());
        Restart();
    }
}

TEST_F(CloudSave, QuittingOnTheSyncScreenLeavesTheServersCopyAlone) {
    LeaveASaveInTheCloud();
    SignIn();
    Play("until Server/Keep");
    // An update is asked for while the choice is still open, and again after the restart. Neither
    // may send this device's 500 coins over the 777.
    Database().UpdateData();
    Play("wait 1");
    Restart();
    Play("until SignIn");
    Database().UpdateData();
    Play("wait 1");
    EXPECT_EQ(CoinsInTheCloud(), "777");
}

TEST_F(CloudSave, ADamagedSaveIsNotUploadedOverTheCopyThatCanReplaceIt) {
    Play("until SignIn");
    // Set before the sign-in, so the first upload already carries the 777.
    Global<Wallet>().SetTotalCoin(777);
    Connect();
    Restart();
    platform::DiskFiles files(folder.Path());
    // Both files are spoilt, so the game cannot fall back from one to the other and starts without
    // its progress.
    for (const char* copy : {"userData", "userData.last"}) files.Write(copy, "\2\7");

    Play("until Ok; tap Ok; until Play");
    // The device now holds a fresh save, which must not replace the only good copy left.
    Database().UpdateData();
    Play("wait 1");
    SignIn();
    AwaitShown("Server");
    EXPECT_EQ(TextOf("Server/Coins"), "777");
}

TEST_F(CloudSave, ARestoreThatCannotBeWrittenDoesNotLetTheOldSaveBeUploadedLater) {
    // Has to be chosen before the game starts, because the files it runs on are picked then.
    options.game.files = platform::FaultyFiles::On;
    LeaveASaveInTheCloud();
    SignIn();
    Play("until Server/Keep");
    // A token can still be written, but no save.
    platform::Simulated<platform::FaultyFiles, platform::Files>().FailWritesTo("userData");
    Play("tap Server/Keep; wait 1");
    Restart();
    Play("until Settings");
    // The device still has its old save after the failed restore. Uploading that now would destroy
    // the copy the player had asked for.
    Database().UpdateData();
    Play("wait 1");
    EXPECT_EQ(CoinsInTheCloud(), "777");
}

TEST_F(CloudSave, KeepingTheDevicesSaveUploadsItAndTheOtherDeviceIsToldToStop) {
    LeaveASaveInTheCloud();
    SignIn();
    // This choice goes the other way: the second device's 500 coins replace the 777 in the cloud.
    Play("until Device/Keep; tap Device/Keep; until Account");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);

    MoveTo(folder);
    Play("until Account");
    // The first device still holds the token from before the second one signed in. Its upload is
    // turned down, the player is told and the token is dropped.
    Database().UpdateData();
    ExpectMessage("another_device_logged_by_this_facebook_id");
    EXPECT_FALSE(Database().HasToken());
    SignIn();
    Play("until Server/Keep");
    EXPECT_EQ(TextOf("Server/Coins"), "500");
    // The account has now signed in on this device twice, and the stars are still 3 and not 6.
    EXPECT_EQ(TextOf("Device/Stars"), "3") << "the reward is given once";
}

TEST_F(CloudSave, TheLobbyIsUnloadedBeforeASaveCanBeRestored) {
    LeaveASaveInTheCloud();
    Play("level BurgerResturant 3; journey 3");
    Play("until TopMenu/Tablet; tap TopMenu/Tablet; until NewsTab; tap NewsTab");
    Play("until SocialNetwork/SignIn; tap SocialNetwork/SignIn; until Confirm; tap Edit; type Ann; tap Confirm");
    Play("until Server/Keep");
    // Checked while the choice is still on screen, so no lobby object is alive when the wallet and
    // the rest are replaced.
    EXPECT_FALSE(SceneManagement::FindLobby());
    Play("tap Server/Keep; until Account");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 777);
}

TEST_F(CloudSave, ASignInThatDoesNotSucceedSaysSoAndGivesTheMenuBack) {
    Play("until SignIn; tap SignIn; until Confirm");
    ExpectTextsFit();
    // Confirming with an empty name does not sign in, so the sheet is still there to be cancelled.
    Play("tap Edit; tap Confirm; wait 1; tap Cancel");
    ExpectMessage("facebook_login_cancel");
    // A cancelled sign-in must not leave the game's time stopped.
    EXPECT_EQ(Time::Scale(), 1);

    auto& script = platform::Simulated<platform::LocalSocialLogin, platform::SocialLogin>().local.script;
    // In turn the service reports a failure, does not answer, and answers only after 12 seconds.
    // The player sees the same message for each.
    for (const platform::ServiceScript bad :
         {platform::ServiceScript{.fails = true}, {.stalls = true}, {.delaySeconds = 12}}) {
        script = bad;
        SignIn();
        ExpectMessage("sign_in_failed");
        // Gives an answer that comes after the message the chance to arrive. It must not sign the
        // player in any more.
        Play("wait 5");
        EXPECT_FALSE(IsSignedIn());
    }
    OperationState answer = OperationState::Idle;
    Global<ExternalAuthController>().SignIn(AuthProvider::None, [&](const auto& result) { answer = result.State; });
    // The answer is there as soon as the call returns, with no frame stepped in between.
    EXPECT_EQ(answer, OperationState::Failed);

    script = {.delaySeconds = 3};
    SignIn();
    Play("wait 2");
    // One second before the answer is due, the menu still takes no taps.
    EXPECT_FALSE(CanTap("Play"));
    Restart();
    // The script above belonged to the run that was just ended, so the new run gets its behaviour
    // from the settings.
    options.game.settings.Set("sign_in.behaviour", "3");
    SignIn();
    Play("until Account");
    EXPECT_EQ(GPrefs::GetString("PlayerName"), "Ann");
}

TEST_F(CloudSave, TheTabletsNewsSignsInWithEitherServiceAndTheLastOneHoldsTheSave) {
    Set("NoAdsShown", "1");
    QuietLiveEvents();
    // Begins at the lobby each time, so it can be used wherever the sign-in before it left the
    // game.
    const auto openNews = [this] {
        Play("lobby BurgerResturant 5; until TopMenu/Jobs 20; tap TopMenu/BottomBar/Row/Tablet; until NewsTab");
        Play("tap NewsTab; wait 1");
    };
    openNews();
    ExpectTextsFit();
    EXPECT_TRUE(CanTap("Rate/Open"));
    EXPECT_FALSE(IsShown("LikeUs") || IsShown("FollowUs")) << "the maker's pages are in the settings";

    Play("tap Platform/SignIn; until SignInSheet; until Confirm; tap Edit; type Ann; tap Confirm");
    AwaitReply([] { return Database().HasToken(); });
    EXPECT_EQ(Global<ExternalAuthController>().ActiveSignInProvider(), AuthProvider::Apple);
    EXPECT_EQ(GPrefs::GetString("PlayerName"), "Ann");
    openNews();
    EXPECT_TRUE(IsShown("Platform/Account"));
    EXPECT_TRUE(IsShown("SocialNetwork/SignIn"));

    // The other service takes the save over, under its own account.
    Play("tap SocialNetwork/SignIn; until Confirm; tap Confirm");
    // Waits for the provider and not for a token, because the first service's token would satisfy
    // that at once.
    AwaitReply([] { return Global<ExternalAuthController>().ActiveSignInProvider() == AuthProvider::Facebook; });
    openNews();
    EXPECT_TRUE(IsShown("SocialNetwork/Account"));
    EXPECT_TRUE(IsShown("Platform/SignIn"));
    Restart();
    Play("until Settings");
    EXPECT_EQ(Global<ExternalAuthController>().ActiveSignInProvider(), AuthProvider::Facebook);
}

TEST_F(CloudSave, AnotherAccountDoesNotInheritTheToken) {
    Connect();
    // The first account's token is already held. The cloud now stops answering, so the second
    // account can sign in socially but gets no token of its own.
    platform::Simulated<platform::FolderCloudServer, platform::CloudServer>().script.stalls = true;
    Play("tap Account; until Confirm; tap Edit; type Bob; tap Confirm");
    ExpectMessage("cloud_login_failed");
    Restart();
    Play("until Settings");
    // If the old token were still there, the second account's progress would be uploaded into the
    // first one's save.
    EXPECT_FALSE(Database().HasToken());
}

TEST_F(CloudSave, SigningOutStopsTheUploadsAndIsReported) {
    Set("Agreement", "1");
    Play("until Settings; tap Settings; until Privacy; tap Privacy; until DataPrivacy/SignIn");
    ExpectTextsFit();
    Play("tap DataPrivacy/SignIn; until Confirm; tap Confirm; gone DataPrivacy; until Account");
    // The event names the screen that the sign-in began from, and the cover's own click event must
    // stay out of it.
    EXPECT_EQ(std::get<std::string>(Sent("fb_login").at(0).at(0).value), "settings_screen");
    EXPECT_THAT(Sent("cover_fb_login_click"), IsEmpty());

    Play("until Settings; tap Settings; until Privacy; tap Privacy; until SignOut");
    EXPECT_EQ(TextOf("DataPrivacy/Stars"), "3");
    Play("tap SignOut");
    ExpectMessage("youlogoutfromfacebook");
    EXPECT_FALSE(Database().HasToken());
    Restart();
    Play("until SignIn");
    // The signed-out state has to outlast the restart.
    EXPECT_FALSE(IsShown("Like"));
}

TEST_F(CloudSave, DeletionSaysWhatReallyHappened) {
    Connect();
    EXPECT_EQ(CoinsInTheCloud(), "500");
    AskToDelete();
    // The first request is turned down because another sign-in holds the account. Nothing is
    // deleted, as the copy offered after the next sign-in shows, and this device is signed out.
    ExpectMessage("another_device_logged_by_this_facebook_id");
    EXPECT_FALSE(IsSignedIn());

    Restart();
    SignIn();
    Play("until Server/Keep; tap Server/Keep; until Account");
    AskToDelete();
    // With a token that is valid again the deletion goes through, and only then may the message
    // say so.
    ExpectMessage("privacy_deleted");
    EXPECT_TRUE(CanTap("DataPrivacy/SignIn"));
    EXPECT_EQ(CoinsInTheCloud(), "none");
}

TEST_F(CloudSave, ConsentIsAskedOnceAndEitherAnswerIsReported) {
    // Set before the first Play, since the question comes up at the start of the game.
    asksForConsent = true;
    Play("until Decline");
    EXPECT_FALSE(CanTap("Play"));
    ExpectTextsFit();
    Play("tap PrivacyPolicy; tap Decline; until Settings; tap Settings; wait 2");
    EXPECT_THAT(OpenedPages().at(0), HasSubstr("privacy"));
    EXPECT_EQ(Sent("gdpr_decline").size(), 1u);
    // After declining, the answer itself is reported but opening the settings is not. On the
    // second device, where the player accepts, both are.
    EXPECT_THAT(Sent("settings_modal_view"), IsEmpty());
    Restart();
    Play("until Play; wait 1");
    EXPECT_FALSE(IsShown("Agreement"));

    // The second device has a folder of its own without an answer in it, so it asks again.
    MoveTo(second);
    Play("until Accept; wait 2; tap Accept; until Settings; tap Settings; wait 1");
    EXPECT_EQ(Sent("gdpr_accept").size(), 1u);
    EXPECT_EQ(Sent("settings_modal_view").size(), 1u);
}

TEST_F(CloudSave, ACopyInTheCloudFolderThatWouldMakeASaveTooLargeToReadIsRefused) {
    LeaveASaveInTheCloud();
    std::string save;
    for (const auto& entry : std::filesystem::directory_iterator(cloud.Path())) {
        // The file's name comes from the server, so it is found by its extension.
        if (entry.path().extension() == ".save") save = entry.path().filename();
    }
    ASSERT_FALSE(save.empty());
    // 12 << 20 is 12,582,912 characters. The JSON is well formed and the coins are plausible, so
    // the size is what has to cause the refusal.
    const std::string name(12 << 20, 'A');
    platform::DiskFiles(cloud.Path()).Write(save, R"({"VantorelCoin":777, "PlayerName":")" + name + R"("})");
    SignIn();
    ExpectMessage("cloud_copy_impossible");
    EXPECT_FALSE(IsShown("Server"));
    EXPECT_FALSE(Database().HasToken());
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);
}

TEST_F(CloudSave, ACountThatPlayTakesToItsLargestIsUploadedAsACopyThatCanBeRestored) {
    Play("until SignIn");
    GPrefs::SetInt(BoostCountKey(BoostType::ServeAll), PlayerStatHolder::kMost);
    // The count already stands at its largest, so adding 5 must leave it there. A larger number
    // would be uploaded and then refused as impossible on the other device.
    Global<BoostsIngameData>().ChangeBoostsAmount(BoostType::ServeAll, 5);
    Connect();
    MoveTo(second);
    SignIn();
    AwaitShown("Server/Keep");
    Play("tap Server/Keep; until Account");
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), PlayerStatHolder::kMost);
}

TEST_F(CloudSave, TheFolderServerTakesNoPathForAnAccount) {
    // The server gets an inner folder, so "../1" would point to a place beside it that is still
    // within the test's own folder.
    platform::DiskFiles storage(cloud.Path() + "/inner");
    const std::string reply = platform::AnswerCloudRequest(storage, "sociallogin.php", {{"facebook_id", "../1"}});
    EXPECT_EQ(CloudReply::Read(reply).status, "0");
}

}  // namespace
}  // namespace vantorel
