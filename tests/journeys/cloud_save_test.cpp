#include <gmock/gmock.h>

#include "core/save/gprefs.h"
#include "core/scenes/scene_management.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/cloud/cloud_reply.h"
#include "core/services/database_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/hearts.h"
#include "driver/bot/bot.h"
#include "engine/runtime/time.h"
#include "engine/text/localization.h"
#include "level/characters/characters_manager.h"
#include "level/config/app_model.h"
#include "level_rules/boosters/boosts_ingame_data.h"
#include "platform/analytics.h"
#include "platform/cloud_server.h"
#include "platform/url_opener.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Fault = LoopbackServer::Fault;

/// Two devices, of which one runs at a time, and the cloud folder that they share.
class CloudSave : public Journey {
protected:
    CloudSave() { options.game.settings.Set("cloud_save.folder", cloud.Path()); }

    void MoveTo(const platform::TemporaryFolder& device) {
        Restart();
        options.game.dataDir = device.Path();
    }

    void SignIn(const std::string& name = "Ann") {
        Play("until SignIn; tap SignIn; until Confirm; tap Edit; type " + name + "; tap Confirm");
    }
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(StepUntil([this] { GetDriver().Frames(); }, condition));
    }
    void AwaitShown(const char* name) {
        Await([&] { return IsShown(name); });
        Play(std::string("until ") + name);
    }
    /// Waits for the next message, and taps it away.
    void ExpectMessage(const char* key) {
        AwaitShown("InfoCanvas/Info");
        EXPECT_EQ(TextOf("InfoCanvas/Info"), Translate(key));
        ExpectTextsFit();
        Play("tap InfoCanvas/Info; gone WaitingScreen 1");
    }
    void Connect() {
        SignIn();
        AwaitShown("Account");
    }
    void AskToDelete() {
        Play("until Settings; tap Settings; until Privacy; tap Privacy; until Delete");
        ExpectTextsFit();
        Play("tap Delete");
        ExpectTextsFit();
        Play("tap Yes");
    }

    /// Ann has signed in on the first device with 777 coins; the second starts empty.
    void LeaveASaveInTheCloud() {
        Play("until SignIn");
        Hearts::Instance().SetTotalCoin(777);
        Connect();
        MoveTo(second);
    }
    /// Looks from a new device, which takes the account over.
    std::string CoinsInTheCloud() {
        const std::string before = options.game.dataDir;
        const platform::TemporaryFolder visitor;
        MoveTo(visitor);
        SignIn();
        Await([this] { return IsShown("Server") || IsShown("Account"); });
        const std::string coins = IsShown("Server") ? TextOf("Server/Coins") : "none";
        Restart();
        options.game.dataDir = before;
        return coins;
    }

    static DatabaseManager& Database() { return Global<DatabaseManager>(); }
    static bool IsSignedIn() { return Global<ExternalAuthController>().IsSignedIn(); }
    static std::vector<platform::EventParameters> Sent(const std::string& event) {
        return platform::Simulated<platform::LocalAnalytics, platform::Analytics>().Sent(event);
    }

    platform::TemporaryFolder cloud;
    platform::TemporaryFolder second;
};

TEST_F(CloudSave, ProgressMadeOnOneDeviceComesBackOnAnother) {
    Connect();
    EXPECT_EQ(Hearts::Instance().TotalStar(), 3);
    EXPECT_TRUE(IsShown("Like"));
    Restart();

    Play("level DonutResturant 2");
    BoostsIngameData::Instance().ChangeBoostsAmount(BoostType::ServeAll, 4);
    Global<CharactersManager>().OpenSkinForCharacter(CharacterType::MIA, "UniformSkin");
    Global<CharactersManager>().SelectSkinForCharacter(CharacterType::MIA, "UniformSkin");
    SoundManager::SetMusicEnabled(false);
    GPrefs::SetInt("VantorelHearts", 2);
    Hearts::Instance().RefreshHeart();
    ASSERT_TRUE(driver::Autoplay(GetDriver()).won);
    Play("wait 1");
    const std::string coins = std::to_string(Hearts::Instance().TotalCoin());
    const int boosters = BoostsIngameData::Instance().GetBoostAmount(BoostType::ServeAll);
    const std::string donutLevels = Global<AppModel>().RestaurantCSV.Levels;

    MoveTo(second);
    SignIn(" aNN");
    Play("until Server/Keep");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("Server/Levels"), "22");
    EXPECT_EQ(TextOf("Server/Coins"), coins);
    EXPECT_EQ(TextOf("Device/Coins"), "500");
    Play("tap Server/Keep; wait 1");
    ExpectTextsFit();
    for (const char* run : {"restored", "restarted"}) {
        SCOPED_TRACE(run);
        Play("until Account");
        EXPECT_EQ(std::to_string(Hearts::Instance().TotalCoin()), coins);
        EXPECT_EQ(Hearts::Instance().TotalStar(), 4);
        EXPECT_EQ(Hearts::Instance().Lives(), 3);
        EXPECT_EQ(BoostsIngameData::Instance().GetBoostAmount(BoostType::ServeAll), boosters);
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
    Hearts::Instance().SetTotalCoin(777);
    Connect();
    Restart();
    platform::DiskFiles(folder.Path()).Write("userData", "\2\7");

    Play("until Ok; tap Ok; until Play");
    Database().UpdateData();
    Play("wait 1");
    SignIn();
    AwaitShown("Server");
    EXPECT_EQ(TextOf("Server/Coins"), "777");
}

TEST_F(CloudSave, ARestoreThatCannotBeWrittenDoesNotLetTheOldSaveBeUploadedLater) {
    LeaveASaveInTheCloud();
    SignIn();
    Play("until Server/Keep");
    // A folder in the way of the save's draft: a token could still be written, but no save.
    platform::DiskFiles files(second.Path());
    files.Write("userData.tmp/obstacle", "");
    Play("tap Server/Keep; wait 1");
    Restart();
    files.RenameAside("userData.tmp");
    Play("until Settings");
    Database().UpdateData();
    Play("wait 1");
    EXPECT_EQ(CoinsInTheCloud(), "777");
}

TEST_F(CloudSave, KeepingTheDevicesSaveUploadsItAndTheOtherDeviceIsToldToStop) {
    LeaveASaveInTheCloud();
    SignIn();
    Play("until Device/Keep; tap Device/Keep; until Account");
    EXPECT_EQ(Hearts::Instance().TotalCoin(), 500);

    MoveTo(folder);
    Play("until Account");
    Database().UpdateData();
    ExpectMessage("another_device_logged_by_this_facebook_id");
    EXPECT_FALSE(Database().HasToken());
    SignIn();
    Play("until Server/Keep");
    EXPECT_EQ(TextOf("Server/Coins"), "500");
    EXPECT_EQ(TextOf("Device/Stars"), "3") << "the reward is given once";
}

TEST_F(CloudSave, TheLobbyIsUnloadedBeforeASaveCanBeRestored) {
    LeaveASaveInTheCloud();
    Play("level BurgerResturant 3; journey 3");
    Play("until TopMenu/Tablet; tap TopMenu/Tablet; until NewsTab; tap NewsTab");
    SignIn();
    Play("until Server/Keep");
    EXPECT_FALSE(SceneManagement::FindLobby());
    Play("tap Server/Keep; until Account");
    EXPECT_EQ(Hearts::Instance().TotalCoin(), 777);
}

TEST_F(CloudSave, ASignInThatDoesNotSucceedSaysSoAndGivesTheMenuBack) {
    Play("until SignIn; tap SignIn; until Confirm");
    ExpectTextsFit();
    Play("tap Edit; tap Confirm; wait 1; tap Cancel");
    ExpectMessage("facebook_login_cancel");
    EXPECT_EQ(Time::Scale(), 1);

    auto& script = platform::Simulated<platform::LocalSocialLogin, platform::SocialLogin>().script;
    for (const platform::ServiceScript bad :
         {platform::ServiceScript{.fails = true}, {.stalls = true}, {.delaySeconds = 12}}) {
        script = bad;
        SignIn();
        ExpectMessage("sign_in_failed");
        Play("wait 5");
        EXPECT_FALSE(IsSignedIn());
    }
    OperationState answer = OperationState::Idle;
    Global<ExternalAuthController>().SignIn(AuthProvider::Apple, [&](const auto& result) { answer = result.State; });
    EXPECT_EQ(answer, OperationState::Failed);

    script = {.delaySeconds = 3};
    SignIn();
    Play("wait 2");
    EXPECT_FALSE(CanTap("Play"));
    Restart();
    options.game.settings.Set("sign_in.behaviour", "3");
    SignIn();
    Play("until Account");
    EXPECT_EQ(GPrefs::GetString("PlayerName"), "Ann");
}

TEST_F(CloudSave, AnotherAccountDoesNotInheritTheToken) {
    Connect();
    platform::Simulated<platform::FolderCloudServer, platform::CloudServer>().script.stalls = true;
    Play("tap Account; until Confirm; tap Edit; type Bob; tap Confirm");
    ExpectMessage("cloud_login_failed");
    Restart();
    Play("until Settings");
    EXPECT_FALSE(Database().HasToken());
}

TEST_F(CloudSave, SigningOutStopsTheUploadsAndIsReported) {
    Set("Agreement", "1");
    Play("until Settings; tap Settings; until Privacy; tap Privacy; until DataPrivacy/SignIn");
    ExpectTextsFit();
    Play("tap DataPrivacy/SignIn; until Confirm; tap Confirm; gone DataPrivacy; until Account");
    EXPECT_EQ(std::get<std::string>(Sent("fb_login").at(0).at(0).value), "settings_screen");
    EXPECT_THAT(Sent("cover_fb_login_click"), IsEmpty());

    Play("until Settings; tap Settings; until Privacy; tap Privacy; until SignOut");
    EXPECT_EQ(TextOf("DataPrivacy/Stars"), "3");
    Play("tap SignOut");
    ExpectMessage("youlogoutfromfacebook");
    EXPECT_FALSE(Database().HasToken());
    Restart();
    Play("until SignIn");
    EXPECT_FALSE(IsShown("Like"));
}

TEST_F(CloudSave, DeletionSaysWhatReallyHappened) {
    Connect();
    EXPECT_EQ(CoinsInTheCloud(), "500");
    AskToDelete();
    ExpectMessage("another_device_logged_by_this_facebook_id");
    EXPECT_FALSE(IsSignedIn());

    Restart();
    SignIn();
    Play("until Server/Keep; tap Server/Keep; until Account");
    AskToDelete();
    ExpectMessage("privacy_deleted");
    EXPECT_TRUE(CanTap("DataPrivacy/SignIn"));
    EXPECT_EQ(CoinsInTheCloud(), "none");
}

TEST_F(CloudSave, ConsentIsAskedOnceAndEitherAnswerIsReported) {
    asksForConsent = true;
    Play("until Decline");
    EXPECT_FALSE(CanTap("Play"));
    ExpectTextsFit();
    Play("tap PrivacyPolicy; tap Decline; until Settings; tap Settings; wait 2");
    EXPECT_THAT((platform::Simulated<platform::RecordingUrlOpener, platform::UrlOpener>().opened.at(0)),
                HasSubstr("privacy"));
    EXPECT_EQ(Sent("gdpr_decline").size(), 1u);
    EXPECT_THAT(Sent("settings_modal_view"), IsEmpty());
    Restart();
    Play("until Play; wait 1");
    EXPECT_FALSE(IsShown("Agreement"));

    MoveTo(second);
    Play("until Accept; wait 2; tap Accept; until Settings; tap Settings; wait 1");
    EXPECT_EQ(Sent("gdpr_accept").size(), 1u);
    EXPECT_EQ(Sent("settings_modal_view").size(), 1u);
}

TEST_F(CloudSave, TheFolderServerTakesNoPathForAnAccount) {
    platform::DiskFiles storage(cloud.Path() + "/inner");
    const std::string reply = platform::AnswerCloudRequest(storage, "sociallogin.php", {{"facebook_id", "../1"}});
    EXPECT_EQ(CloudReply::Read(reply).status, "0");
}

/// The protocol is written out here, apart from the game's own constants, so that a slip in those shows.
class CloudOverHttp : public CloudSave {
protected:
    static constexpr char kToken[] = "t0ken+&=secret";

    CloudOverHttp() {
        options.game.settings.Set("cloud_save.url", server.Url());
        options.game.settings.Set("cloud_save.timeout", "1");
    }

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        if (request.path == "/sociallogin.php") {
            return {fmt::format(R"({{"status":"1","result":{{"access_token":"{}"{}}}}})", kToken,
                                copy.empty() ? "" : R"(,"user_data":)" + copy)};
        }
        if (request.fields.at("access_token") != kToken) return {R"({"status":"10"})"};
        if (request.path == "/updatedata.php") copy = request.fields.at("user_data");
        if (request.path == "/deletedata.php") copy.clear();
        return {R"({"status":"1"})"};
    }

    long Uploads() const {
        return std::ranges::count(server.Requests(), "/updatedata.php", &LoopbackServer::Request::path);
    }
    /// Long enough for any request that was due to have arrived.
    void Settle() {
        StepUntil([this] { GetDriver().Frames(); }, [] { return false; }, 200);
    }

    /// Only the server's thread touches it once the game runs.
    std::string copy;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Answer(request); }};
};

TEST_F(CloudOverHttp, ASaveTravelsBothWaysABurstIsOneUploadAndNoSecretIsKeptInTheOpen) {
    Connect();
    Await([this] { return Uploads() == 1; });
    GPrefs::SetString("Note", "ñ \"&=+%\n");
    for (int coins = 1; coins <= 5; ++coins) {
        Hearts::Instance().SetTotalCoin(coins);
        Database().UpdateData();
    }
    Await([this] { return Uploads() >= 2; });
    Settle();
    EXPECT_EQ(Uploads(), 2);

    const std::string account = server.Requests().at(0).fields.at("facebook_id");
    std::vector<std::string> open = log;
    for (const char* file : {"userData", "device.json", "analytics.jsonl"}) {
        open.push_back(Global<platform::Files>().Read(file).value_or(""));
    }
    EXPECT_THAT(open, Each(Not(AnyOf(HasSubstr(kToken), HasSubstr(account)))));

    MoveTo(second);
    SignIn();
    AwaitShown("Server/Keep");
    Play("tap Server/Keep; until Account");
    EXPECT_EQ(Hearts::Instance().TotalCoin(), 5);
    EXPECT_EQ(GPrefs::GetString("Note"), "ñ \"&=+%\n");
}

TEST_F(CloudOverHttp, ABadServerCostsNothingAndBlocksNobody) {
    constexpr Fault kFaults[] = {Fault::Stall, Fault::Status500, Fault::Rubbish, Fault::EmptyBody};
    for (const Fault fault : kFaults) {
        server.SetFault(fault);
        SignIn();
        ExpectMessage("cloud_login_failed");
        EXPECT_EQ(Hearts::Instance().TotalStar(), 0);
    }
    server.SetFault(Fault::None);
    Connect();
    for (const Fault fault : kFaults) {
        server.SetFault(fault);
        Database().UpdateData();
        Settle();
        AskToDelete();
        ExpectMessage("privacy_delete_failed");
        EXPECT_TRUE(Database().HasToken());
        Play("tap DataPrivacy/Close; until SettingsPanel/Close; tap SettingsPanel/Close");
    }
}

TEST_F(CloudOverHttp, ADamagedCopyReplacesNothingAndIsNotOverwritten) {
    copy = R"("{\"VantorelCoin\":9")";
    SignIn();
    ExpectMessage("cloud_copy_damaged");
    Database().UpdateData();
    Settle();
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(Hearts::Instance().TotalCoin(), 500);
}

TEST_F(CloudOverHttp, AnOldSystemSignsInWithoutTheCloud) {
    options.game.settings.Set("device.api_level", "23");
    SignIn();
    Play("wait 3; until Like");
    Database().UpdateData();
    Settle();
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(CloudReplies, OnlyAnObjectWithSomethingInItIsASave) {
    enum Outcome { None, Save, Damaged };
    const std::pair<const char*, Outcome> cases[] = {
        {R"({"k":1, "e":})", Save},
        {R"("{\"k\":1}")", Save},
        {"null", None},
        {R"("")", None},
        {"{}", None},
        {"[]", None},
        {"[ 1 ]", Damaged},
        {R"("oops")", Damaged},
    };
    for (const auto& [userData, outcome] : cases) {
        const auto reply = CloudReply::Read(fmt::format(R"({{"status":1,"result":{{"user_data":{}}}}})", userData));
        EXPECT_EQ(reply.status, "1") << userData;
        EXPECT_EQ(reply.copy.has_value(), outcome == Save) << userData;
        EXPECT_EQ(reply.isCopyDamaged, outcome == Damaged) << userData;
    }
}

}  // namespace
}  // namespace vantorel
