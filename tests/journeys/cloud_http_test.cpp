/*
 * Runs the game against an HTTP server inside the test process and checks what is sent, what is
 * kept and what is refused. The server's handler holds one copy of the save and one token: an
 * upload replaces the copy, a deletion clears it, and a sign-in hands both out. Tests plant a bad
 * copy, token or fault before they sign in, then look at the message, the wallet and the number of
 * uploads. The last tests start no game and pass replies straight to CloudReply, once to measure
 * memory and once to sort copies into saves, nothing and damage.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/cloud/cloud_reply.h"
#include "core/services/cloud/copy_check.h"
#include "platform/credentials.h"
#include "support/cloud_journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Fault = LoopbackServer::Fault;

/// The protocol is written out here, apart from the game's own constants, so that a slip in those shows.
class CloudOverHttp : public CloudSave {
protected:
    // The plus, ampersand and equals signs have a meaning in a form body, so a token sent without
    // escaping would not match in Answer.
    static constexpr char kToken[] = "t0ken+&=secret";

    CloudOverHttp() {
        options.game.settings.Set("cloud_save.url", server.Url());
        // The short timeout keeps a stalled request from holding up the tests.
        options.game.settings.Set("cloud_save.timeout", "1");
    }

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        if (request.path == "/sociallogin.php") {
            // Both values are pasted in as raw JSON, which lets a test send a number as the token
            // or a broken copy. With an empty copy the user_data field is left out altogether.
            return {fmt::format(R"({{"status":"1","result":{{"access_token":{}{}}}}})", token,
                                copy.empty() ? "" : R"(,"user_data":)" + copy)};
        }
        // Requests other than the sign-in must carry the current token. The check stands before
        // the copy is touched, so a wrong token can neither replace nor clear it.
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
        // The condition is never true, so the stepping runs to its limit.
        StepUntil([this] { GetDriver().Frames(); }, [] { return false; }, 200);
    }

    /// Only the server's thread touches them once the game runs.
    std::string copy;
    /// As it stands in the reply's JSON.
    std::string token = fmt::format("\"{}\"", kToken);
    // Declared last, so copy and token exist before the server can call Answer, and the server is
    // destroyed before them.
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Answer(request); }};
};

TEST_F(CloudOverHttp, ASaveTravelsBothWaysABurstIsOneUploadAndNoSecretIsKeptInTheOpen) {
    Connect();
    // The upload that follows the sign-in has to arrive first, or it could merge with the burst
    // and spoil the count.
    AwaitReply([this] { return Uploads() == 1; });
    // The name mixes a letter outside ASCII, a quote, form separators and a line break, so a slip
    // in either JSON or form escaping would change it.
    GPrefs::SetString(SaveKeys::PlayerName, "ñ \"&=+%\n");
    for (int coins = 1; coins <= 5; ++coins) {
        Global<Wallet>().SetTotalCoin(coins);
        Database().UpdateData();
    }
    AwaitReply([this] { return Uploads() >= 2; });
    Settle();
    // One upload for the sign-in and one for the five updates. Settling first gives a third the
    // time to show up.
    EXPECT_EQ(Uploads(), 2);

    const std::string account = server.Requests().at(0).fields.at("facebook_id");
    std::vector<std::string> open = log;
    for (const char* file : {"userData", "device.json", "analytics.jsonl"}) {
        // A file that was not written counts as empty text.
        open.push_back(Global<platform::Files>().Read(file).value_or(""));
    }
    EXPECT_THAT(open, Each(Not(AnyOf(HasSubstr(kToken), HasSubstr(account)))));

    MoveTo(second);
    SignIn();
    AwaitShown("Server/Keep");
    Play("tap Server/Keep; until Account");
    // The burst's last value, so the single upload carried the newest state and not the first.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 5);
    EXPECT_EQ(GPrefs::GetString(SaveKeys::PlayerName), "ñ \"&=+%\n");
}

TEST_F(CloudOverHttp, ABadServerCostsNothingAndBlocksNobody) {
    constexpr Fault kFaults[] = {Fault::Stall, Fault::Status500, Fault::Rubbish, Fault::EmptyBody};
    for (const Fault fault : kFaults) {
        server.SetFault(fault);
        SignIn();
        ExpectMessage("cloud_login_failed");
        // No stars are given for a sign-in that failed.
        EXPECT_EQ(Global<Wallet>().TotalStar(), 0);
    }
    // The deletion below needs a signed-in player, so the server has to work for a moment before
    // the faults begin again.
    server.SetFault(Fault::None);
    Connect();
    for (const Fault fault : kFaults) {
        server.SetFault(fault);
        Database().UpdateData();
        Settle();
        AskToDelete();
        ExpectMessage("privacy_delete_failed");
        // A deletion that failed leaves the token, so the player can try again.
        EXPECT_TRUE(Database().HasToken());
        // Closes both panels, because the next round opens them from the menu again.
        Play("tap DataPrivacy/Close; until SettingsPanel/Close; tap SettingsPanel/Close");
    }
}

TEST_F(CloudOverHttp, ADamagedCopyReplacesNothingAndIsNotOverwritten) {
    // The reply itself is valid JSON. The text inside it is a save that lacks its closing brace.
    copy = R"("{\"VantorelCoin\":9")";
    SignIn();
    ExpectMessage("cloud_copy_damaged");
    Database().UpdateData();
    Settle();
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);
}

/// Two million numbers under a key that the game never stores: 4 MB that once took 1.1 GB to read.
std::string ManyNumbers() {
    std::string numbers = R"({"VantorelCoin":5, "Scores":[ 1)";
    // Starts at 1 because the opening text already holds the first number.
    for (int i = 1; i < 2'000'000; ++i) numbers += ",1";
    return numbers + "]}";
}

// The copies include negative counts, values of the wrong type, a number beyond 32 bits, broken
// text encoding and texts that are too long. Refusal must come before the sync screen and must
// leave neither a token nor changed values.
TEST_F(CloudOverHttp, ACopyThatTheGameWouldNeverHaveStoredIsRefusedBeforeAnyChoice) {
    // Each would be shown on the sync screen as a number that it is not, restored as it stands, or saved as a file
    // that the next start refuses.
    const std::string kCopies[] = {
        R"({"VantorelCoin":-999999999,"TotalLevelNumberPlayed":40})",
        R"({"TotalGems":"lots"})",
        R"({"VantorelStar":{"value":3}})",
        R"({"TotalLevelNumberPlayed":"99999999999"})",
        R"({"_currentLevelOfGame":0})",
        R"({"WaiterTimeRefill":-5})",
        R"({"VantorelCoin":5, "Nickname":"Ann"})",
        "{\"PlayerName\":\"Ann\xFF\"}",
        R"({"PlayerName":"Ann\ud800"})",
        R"({"PlayerName":")" + std::string(300, 'A') + R"("})",
        R"({"QuestsState":")" + std::string(70'000, ' ') + R"("})",
        ManyNumbers(),
    };
    for (const std::string& bad : kCopies) {
        // Cut short because some of the copies are very long.
        SCOPED_TRACE(bad.substr(0, 60));
        copy = bad;
        SignIn();
        ExpectMessage("cloud_copy_impossible");
        EXPECT_FALSE(IsShown("Server"));
        EXPECT_FALSE(Database().HasToken());
        EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);
        EXPECT_EQ(Global<Wallet>().TotalStar(), 0);
    }
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(CloudOverHttp, ATokenThatIsNoTextOrTooLongIsRefusedAsItArrives) {
    const std::string kNotTokens[] = {"12345", R"({"a":"b"})", "\"" + std::string(100'000, 'x') + "\"", R"("")",
                                      R"("two words")"};
    // The server holds no copy here, so the token alone can be the reason for the refusal.
    for (const std::string& bad : kNotTokens) {
        SCOPED_TRACE(bad.substr(0, 20));
        token = bad;
        SignIn();
        ExpectMessage("cloud_login_failed");
        EXPECT_FALSE(Database().HasToken());
        // The store of secrets is asked as well, since a token kept there could come back at the
        // next start.
        EXPECT_FALSE(Global<platform::Credentials>().Get("AccessToken"));
    }
    EXPECT_EQ(Uploads(), 0);
}

/// A record of the sign-in that the next start cannot read.
struct DamagedRecord {
    const char* name;
    const char* file;
    bool isFolder;
};

class ASignInRecordThatCannotBeRead : public CloudOverHttp, public testing::WithParamInterface<DamagedRecord> {};

TEST_P(ASignInRecordThatCannotBeRead, EndsTheSignInAtTheNextStartAndThePlayerIsTold) {
    Connect();
    AwaitReply([this] { return Uploads() == 1; });
    Restart();
    // The record is damaged after the Restart and before Play drives the next run, so that run is
    // the one that meets it.
    const std::string path = folder.Path() + "/credentials/" + GetParam().file;
    std::filesystem::remove(path);
    if (GetParam().isFolder) {
        // The entry inside keeps the folder from being empty, so a plain remove cannot clear it
        // away.
        std::filesystem::create_directories(path + "/inside");
    } else {
        std::ofstream(path) << std::string(100'000, 'x');  // Beyond what the store of secrets reads.
    }
    Play("until Ok");
    EXPECT_THAT(Play("ui"), HasSubstr(Translate("sign_in_lost")));
    ExpectTextsFit();
    Play("tap Ok; until Play");
    EXPECT_FALSE(IsSignedIn());
    EXPECT_FALSE(Database().HasToken());

    // The next start has nothing to say.
    Restart();
    Play("until Play");
    EXPECT_THAT(Play("ui"), Not(HasSubstr(Translate("sign_in_lost"))));
    EXPECT_FALSE(IsSignedIn());
}

INSTANTIATE_TEST_SUITE_P(Records, ASignInRecordThatCannotBeRead,
                         testing::Values(DamagedRecord{"Token", "AccessToken", false},
                                         DamagedRecord{"LoginTooLong", "SocialLogin", false},
                                         DamagedRecord{"LoginAFolder", "SocialLogin", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudOverHttp, AnOldSystemSignsInWithoutTheCloud) {
    options.game.settings.Set("device.api_level", "23");
    SignIn();
    Play("wait 3; until Like");
    Database().UpdateData();
    Settle();
    // Not even the sign-in request goes out, though the player counts as signed in on the device.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

/// A figure from /proc/self/status, in kB.
long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stol skips the blanks after the name and stops before the unit: "VmRSS:   1234 kB" gives
        // 1234.
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    ADD_FAILURE() << "no " << field;
    return 0;
}

/// The most memory that `work` takes at once beyond what the process holds before it.
long PeakGrowthKb(const std::function<void()>& work) {
    // Starts the peak afresh from what is in use now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKb("VmRSS:");
    // If the old peak were still standing, earlier work would be charged to this measurement. Up
    // to 1024 kB of difference is accepted.
    if (StatusKb("VmHWM:") > before + 1024) ADD_FAILURE() << "the peak cannot be measured afresh";
    work();
    return StatusKb("VmHWM:") - before;
}

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps what is freed in quarantine for a while, and pads every allocation.
constexpr long kMostGrowthPerReplyByte = 4;
#else
// A reply of about 4 MB may therefore take about 8 MB beyond what was in use before.
constexpr long kMostGrowthPerReplyByte = 2;
#endif

TEST(CloudReplies, ALargeReplyTakesMemoryInProportionToItsSizeBeforeTheChoice) {
    // The save inline, and as the text that a server was given.
    const std::string inline4MB = R"({"status":"1","result":{"access_token":"t","user_data":)" + ManyNumbers() + "}}";
    std::string asText = R"({"status":"1","result":{"access_token":"t","user_data":"{\"Scores\":[ 1)";
    for (int i = 1; i < 4'150'000; ++i) asText += ",1";
    asText += R"( ]}"}})";
    // The cast gives both pointers the same type, which the braced list needs.
    for (const std::string* body : {&inline4MB, static_cast<const std::string*>(&asText)}) {
        bool refused = false;
        const long growthKb = PeakGrowthKb([&] {
            const CloudReply reply = CloudReply::Read(*body);
            // The refusal may come while the reply is read or from the check of its values. Only
            // the flag leaves the lambda, so the parsed reply counts towards the peak.
            refused = reply.impossibleCopy || (reply.copy && FindImpossibleValue(*reply.copy));
        });
        EXPECT_TRUE(refused);
        EXPECT_LT(growthKb * 1024, kMostGrowthPerReplyByte * static_cast<long>(body->size()))
            << body->size() << " bytes";
    }
}

TEST(CloudReplies, OnlyAnObjectWithSomethingInItIsASave) {
    // None means that there is nothing to restore, Damaged that something is there which is not a
    // save. An empty list is None, while a list holding 1 is Damaged.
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
        // The status is sent as a number here and as text by the fixture above. Both read as "1".
        EXPECT_EQ(reply.status, "1") << userData;
        EXPECT_EQ(reply.copy.has_value(), outcome == Save) << userData;
        EXPECT_EQ(reply.isCopyDamaged, outcome == Damaged) << userData;
    }
}

}  // namespace
}  // namespace vantorel
