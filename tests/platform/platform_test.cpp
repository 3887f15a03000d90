/*
 * Checks the services that touch the system: files, stored settings, credentials, the clock, the
 * opening of web addresses, and the reading of the settings file and the command line. The fixture
 * gives each test a new temporary folder and a file store over it whose writes can be made to
 * fail. Many tests put links, pipes or folders straight onto the disk, act through the store, and
 * then look at the folder: what stood in the way should be kept under a .damaged name, and nothing
 * outside should have changed.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"
#include "platform/url_opener.h"
#include "support/faulty_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Sets an environment variable for one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // Copied into a string, since the pointer from getenv may not outlive the setenv below.
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value.c_str(), 1);
        // Makes the C library read TZ again; without it a changed zone might not take effect.
        tzset();
    }
    ~ScopedVariable() {
        // A variable that was not set before is removed again, not left empty, since the two can
        // mean different things.
        previous ? setenv(name, previous->c_str(), 1) : unsetenv(name);
        tzset();
    }

private:
    // Only the pointer is kept, so the name has to outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

struct PlatformTest : testing::Test {
    // The order of the members matters: the log is silenced first, and folder must exist before
    // files takes its path. They are destroyed the other way round.
    engine::LogRedirect quiet{[](engine::LogLevel, std::string_view) {}};
    TemporaryFolder folder;
    FaultyFiles files{folder.Path()};
};

TEST_F(PlatformTest, AFullDiskLeavesFilesAsTheyWere) {
    ASSERT_TRUE(files.Write("save", "old"));
    ASSERT_TRUE(files.Append("log", "one\n"));
    files.FailWritesAfter(2);
    EXPECT_FALSE(files.Write("save", "the new save"));
    // Half a line left in the log would fail the Read below, so an Append that fails must leave
    // none of its text.
    EXPECT_FALSE(files.Append("log", "two\n"));
    EXPECT_EQ(files.Read("save"), "old");
    EXPECT_EQ(files.Read("log"), "one\n");
    // Only save and log are there, so the failed Write left no draft beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);

    files.StopFailing();
    // Write drafts under this name, so the old text must be replaced by the new draft, not added
    // to.
    files.Append("save.tmp", "left by a crash");
    EXPECT_TRUE(files.Write("save", "new"));
    EXPECT_EQ(files.Read("save"), "new");
}

TEST_F(PlatformTest, OnlyARegularFileWithinItsLimitIsRead) {
    files.Write("four", "1234");
    fs::create_directory(folder.Path() + "/folder");
    ASSERT_EQ(mkfifo((folder.Path() + "/pipe").c_str(), 0600), 0);
    // The limit is inclusive: 4 bytes pass at 4 and are refused at 3.
    EXPECT_EQ(files.Read("four", 4), "1234");
    for (const char* refused : {"four", "folder", "pipe"}) {
        // Opening a pipe for reading normally waits for a writer, and there is none here, so the
        // refusal has to come without waiting.
        EXPECT_EQ(files.Read(refused, 3), std::nullopt) << refused;
        // Exists still says true, which lets a caller tell a refused file from a missing one.
        EXPECT_TRUE(files.Exists(refused));
    }
    EXPECT_EQ(files.Read("missing"), std::nullopt);
    // Nothing waits for a reader at the other end either.
    EXPECT_TRUE(files.Append("pipe", "line\n"));
    EXPECT_EQ(files.Read("pipe"), "line\n");
    // The pipe was moved aside, and the line went to a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(folder.Path() + "/pipe.damaged"));
}

TEST_F(PlatformTest, ACopyStaysAsItWasWhenTheFileIsReplaced) {
    files.Write("save", "first");
    ASSERT_TRUE(files.KeepCopy("save", "save.last"));
    files.Write("save", "second");
    // If the copy shared its data with the file, as a hard link does, this would hold only as long
    // as Write puts a new file in place and does not write into the old one.
    EXPECT_EQ(files.Read("save.last"), "first");
    ASSERT_TRUE(files.KeepCopy("save", "save.last"));
    EXPECT_EQ(files.Read("save.last"), "second");
    // A failed copy must not cost the earlier one.
    EXPECT_FALSE(files.KeepCopy("missing", "save.last"));
    EXPECT_EQ(files.Read("save.last"), "second");
}

/// The names in a folder, in order.
std::vector<std::string> NamesIn(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename());
    // directory_iterator promises no order, and the tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

TEST_F(PlatformTest, WhateverStandsWhereADraftGoesGivesWay) {
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.Path() + "/other";
    using Placing = std::function<void(const std::string& path)>;
    // Each entry has a label, a way to put the obstacle at a path, and the names that must be kept
    // aside afterwards.
    const std::tuple<const char*, Placing, std::vector<std::string>> kInTheWay[] = {
        {"folder",
         [](const std::string& path) { fs::create_directories(path + "/inside"); },
         {"save.last.tmp.damaged", "save.tmp.damaged"}},
        {"pipe",
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         {"save.last.tmp.damaged", "save.tmp.damaged"}},
        {"link",
         [&](const std::string& path) { fs::create_symlink(outside, path); },
         {"save.last.tmp.damaged", "save.tmp.damaged"}},
        // A draft left by a crash, whatever its mode, is only a draft.
        {"read-only file",
         [](const std::string& path) {
             std::ofstream(path) << "old draft";
             fs::permissions(path, fs::perms::owner_read);
         },
         {}},
    };
    for (const auto& [what, place, keptAside] : kInTheWay) {
        SCOPED_TRACE(what);
        // The link of the third round points here, so a write that followed it would change this
        // text.
        std::ofstream(outside) << "not yours";
        ASSERT_TRUE(files.Write("save", "old"));
        place(folder.Path() + "/save.tmp");
        // Write drafts at save.tmp and KeepCopy at save.last.tmp, so both are blocked.
        place(folder.Path() + "/save.last.tmp");
        EXPECT_TRUE(files.KeepCopy("save", "save.last"));
        EXPECT_TRUE(files.Write("save", "new"));
        EXPECT_EQ(files.Read("save"), "new");
        EXPECT_EQ(files.Read("save.last"), "old");
        EXPECT_EQ(ReadWholeFile(outside, 100), "not yours");
        // Comparing the whole folder also shows that no draft is left. The names kept aside come
        // after these two in sorted order, so they can simply be appended.
        std::vector<std::string> expected = {"save", "save.last"};
        expected.insert(expected.end(), keptAside.begin(), keptAside.end());
        EXPECT_EQ(NamesIn(folder.Path()), expected);
        // Removed so that the next round finds these names free; a taken one would lead to a
        // different name.
        for (const std::string& aside : keptAside) fs::remove_all(folder.Path() + "/" + aside);
    }
}

TEST_F(PlatformTest, NothingOutsideTheFolderIsChangedThroughALink) {
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.Path() + "/other";
    std::ofstream(outside) << "not yours";
    for (const char* name : {"log", "save", "save.last"}) fs::create_symlink(outside, folder.Path() + "/" + name);
    // Here a folder on the way is the link, not the file itself, so credentials/other really lies
    // elsewhere. Exists sees it, but Read refuses it.
    fs::create_directory_symlink(elsewhere.Path(), folder.Path() + "/credentials");

    EXPECT_EQ(files.Read("save"), std::nullopt);
    EXPECT_TRUE(files.Exists("save"));
    EXPECT_EQ(files.Read("credentials/other"), std::nullopt);
    EXPECT_TRUE(files.Exists("credentials/other"));
    EXPECT_TRUE(files.Append("log", "event\n"));
    EXPECT_TRUE(files.Write("save", "new"));
    EXPECT_TRUE(files.KeepCopy("save", "save.last"));
    // The link is moved aside and a real folder takes its place, so Token ends up inside the data
    // folder.
    EXPECT_TRUE(files.Write("credentials/Token", "secret", FileAccess::OwnerOnly));

    EXPECT_EQ(ReadWholeFile(outside, 100), "not yours");
    // Token in this list would mean that the write had gone through the folder link.
    EXPECT_EQ(NamesIn(elsewhere.Path()), std::vector<std::string>{"other"});
    EXPECT_EQ(files.Read("log"), "event\n");
    EXPECT_EQ(files.Read("save.last"), "new");
    EXPECT_EQ(files.Read("credentials/Token"), "secret");
    for (const char* aside : {"log.damaged", "save.damaged", "save.last.damaged", "credentials.damaged"}) {
        EXPECT_TRUE(fs::is_symlink(folder.Path() + "/" + aside)) << aside;
    }
}

TEST_F(PlatformTest, AFolderMovedAwayIsNoLongerWrittenSoThatACopyInItsPlaceIsLeftToItsOwnGame) {
    std::vector<std::string> lines;
    const engine::LogRedirect log([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::string path = folder.Path() + "/data";
    const std::string moved = folder.Path() + "/moved";
    DiskFiles game(path);
    game.Lock();
    ASSERT_TRUE(game.Write("save", "first"));
    fs::rename(path, moved);
    fs::copy(moved, path);

    DiskFiles second(path);
    // The copy is a folder of its own, so the lock that the first game holds on the moved one must
    // not count against it.
    EXPECT_NO_THROW(second.Lock());
    EXPECT_TRUE(second.Write("save", "second"));
    EXPECT_FALSE(game.Write("save", "lost"));
    EXPECT_FALSE(game.Append("log", "lost\n"));
    EXPECT_FALSE(game.KeepCopy("save", "save.last"));
    EXPECT_FALSE(game.Remove("save"));
    EXPECT_FALSE(game.RenameAside("save"));
    // Begin says no with -1, where the calls around it give something that tests as false.
    EXPECT_EQ(game.Begin("pack.part"), -1);
    EXPECT_FALSE(game.Rename("save", "pack"));
    // Reads go on and still come from the moved folder, not from the copy that now has the old
    // path.
    EXPECT_EQ(game.Read("save"), "first");
    EXPECT_EQ(second.Read("save"), "second");
    // No log, copy or draft was made, and Lock left no file of its own.
    EXPECT_EQ(NamesIn(moved), std::vector<std::string>{"save"});
    // Seven changes were refused, yet the reason is logged once.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.find("was moved") != line.npos; }),
              1);

    // Moved back, it is still left alone: the copy's game may have written in the meantime.
    fs::remove_all(path);
    fs::rename(moved, path);
    EXPECT_FALSE(game.Write("save", "lost"));
}

TEST_F(PlatformTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    files.Write("save", "first");
    const auto first = files.RenameAside("save");
    files.Write("save", "second");
    // The first damaged file still holds its name, so this one needs another, and the returned
    // value tells which.
    const auto second = files.RenameAside("save");
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_EQ(files.Read(first.value()), "first");
    EXPECT_EQ(files.Read(second.value()), "second");
}

TEST_F(PlatformTest, ADamagedSettingsFileIsLoggedWithItsBytesEscaped) {
    // The bytes 0xFF and 0xFE cannot occur in UTF-8, so this is not valid JSON, and copied as they
    // are they would spoil the log line too.
    files.Write("device.json", "{\"name\": \"\xff\xfe\"}");
    std::vector<std::string> lines;
    const engine::LogRedirect log([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const StoredSettings settings(files);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("device.json is damaged"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\\xFF"), std::string::npos) << lines[0];
    // char may be signed, and 0xFF would then be -1 and pass as less than 0x80, hence the cast.
    EXPECT_TRUE(std::ranges::all_of(lines[0], [](char c) { return static_cast<unsigned char>(c) < 0x80; })) << lines[0];
}

TEST_F(PlatformTest, StoredSettingsSurviveARestartAndADamagedFile) {
    // Cut off in the middle of an entry. The constructor moves such a file aside and the settings
    // can then be used as if there had been none.
    files.Write("device.json", "{\"count\": ");
    // Nor does a folder in the way of its draft keep a change from the disk.
    fs::create_directory(folder.Path() + "/device.json.tmp");
    StoredSettings before(files);
    EXPECT_TRUE(files.Exists("device.json.damaged"));
    before.SetInt("count", -3);
    before.SetFloat("share", 0.1f);
    before.SetString("name", "\"Español\"\n");
    before.SetInt("gone", 1);
    before.DeleteKey("gone");

    // Made from the disk while before still exists, so each change must have been written when it
    // was made and not on destruction.
    const StoredSettings after(files);
    EXPECT_EQ(after.GetInt("count"), -3);
    EXPECT_EQ(after.GetFloat("share"), 0.1f);
    EXPECT_EQ(after.GetString("name"), "\"Español\"\n");
    EXPECT_EQ(after.GetInt("gone", 7), 7);
}

TEST_F(PlatformTest, WithoutAKeyringASecretGoesToAnOwnerOnlyFile) {
    // No socket exists at this path, so no keyring can be reached and the secret has to go to a
    // file.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.Path() + "/no-bus");
    ASSERT_TRUE(KeyringCredentials(files).Set("Token", "secret"));
    EXPECT_EQ(fs::status(folder.Path() + "/credentials/Token").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A new object, so the secret must come from the file and not from memory.
    KeyringCredentials credentials(files);
    EXPECT_EQ(credentials.Get("Token"), "secret");
    credentials.Remove("Token");
    EXPECT_EQ(credentials.Get("Token"), std::nullopt);
}

TEST_F(PlatformTest, LocalTimeFollowsDaylightSaving) {
    // In this POSIX form the sign is reversed: -1 means one hour ahead of UTC. Summer time runs
    // from the last Sunday of March at 2:00 to the last Sunday of October at 3:00.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    // 29 March 2026 is that Sunday, and 2:00 local time is 1:00 UTC. A minute before, the offset
    // is 1 hour and local time 1:59; a minute after, it is 2 hours and 3:01. Both local times
    // occur once, so the way back is unique.
    const UtcTime change = sys_days(2026y / 3 / 29) + 1h;
    for (const auto& [time, offset] : {std::pair{change - 1min, 1h}, std::pair{change + 1min, 2h}}) {
        EXPECT_EQ(clock.UtcOffset(time), offset);
        EXPECT_EQ(clock.ToUtc(clock.ToLocal(time)), time);
    }
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    RecordingUrlOpener opener;
    // Another scheme, something that looks like an option, nothing at all, an address without a
    // host, and addresses with a space or a line end.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://", "https://a.example/ b", "http://a\n"}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_TRUE(opener.Open("https://a.example/?b=c&d"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://a.example/?b=c&d"});
}

TEST_F(PlatformTest, ABadSettingsFileGetsOneLineThatNamesTheMistake) {
    const std::string path = folder.Path() + "/settings.json";
    // Each text is paired with words that its message must contain. The 100000 open brackets must
    // end in a message too, and not use up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"debug\": yes\n}", "line 2"},
        {"[]", "JSON object"},
        {"{\"debug\":" + std::string(100000, '['), "too deeply"},
        {R"({"debgu": true})", "unknown setting \"debgu\""},
        {R"({"debug": 1})", "true or false"},
        {R"({"device.memory_mb": -1})", "a number"},
        {R"({"tables.url": "ftp://a.example/"})", "http://"},
        {R"({"analytics.behaviour": "slow"})", "stall"},
    };
    for (const auto& [text, mistake] : cases) {
        files.Write("settings.json", text);
        // The message has to name the file and the mistake without a line break, so that it fits
        // on one line of output.
        EXPECT_THAT([&] { Settings::FromFile(path); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                           HasSubstr(path), HasSubstr(mistake), Not(HasSubstr("\n")))));
    }
}

TEST_F(PlatformTest, TheCommandLineSetsOptionsAndRefusesMistakes) {
    using Arguments = std::vector<std::string_view>;
    files.Write("settings.json", R"({"network.reachable": false})");
    const std::string settings = folder.Path() + "/settings.json";
    const auto options =
        vantorel::CommandLine::Parse(Arguments{"--size", "800x600", "--settings", settings, "--data-dir", "d"}).game;
    EXPECT_EQ(std::tie(options.width, options.height, options.dataDir), std::tuple(800, 600, "d"));
    EXPECT_FALSE(options.settings.Flag("network.reachable"));

    // They include a size of 0x0, which has the right form but is no usable size, and an option
    // standing where a value should be, which must not be taken as the value.
    const Arguments mistakes[] = {{"--fast"},
                                  {"--size"},
                                  {"--size", "800"},
                                  {"--size", "0x0"},
                                  {"--data-dir", "--help"},
                                  {"--settings", "/no/file"}};
    for (const Arguments& arguments : mistakes) {
        EXPECT_THROW(vantorel::CommandLine::Parse(arguments), std::runtime_error) << arguments.back();
    }
}

}  // namespace
}  // namespace platform
