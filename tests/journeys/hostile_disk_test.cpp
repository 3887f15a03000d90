// Start-up and play on a data folder that works against the game: files that are not files, damaged saves, and the
// game killed at any moment.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/save/save_keys.h"
#include "core/text/parse.h"
#include "core/wallet/wallet.h"
#include "engine/runtime/runtime.h"
#include "engine/text/localization.h"
#include "support/journey.h"

namespace vantorel {
namespace {

using testing::HasSubstr;

class HostileDisk : public Journey {
protected:
    /// Runs `play` in a process of its own and tells how it ended. One that takes longer than a minute is ended by
    /// SIGALRM.
    static int PlayApart(const std::function<bool()>& play) {
        const pid_t game = fork();
        if (game == 0) {
            alarm(60);
            bool done = false;
            try {
                done = play();
            } catch (...) {
            }
            _exit(done ? 0 : 1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        return status;
    }

    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }

    bool LoggedThat(std::string_view part) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};

struct NotAFile {
    const char* name;
    /// Where start-up keeps it aside; nothing when it is left as it was found.
    const char* keptAside;
};

class NotAFileInTheDataFolder : public HostileDisk, public testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileInTheDataFolder, IsLoggedAndStartUpGoesOn) {
    const NotAFile& file = GetParam();
    std::filesystem::create_directories(std::filesystem::path(PathOf(file.name)).parent_path());
    ASSERT_EQ(mkfifo(PathOf(file.name).c_str(), 0600), 0);

    const int ending = PlayApart([&] {
        const bool isSave = std::string_view(file.name) == "userData";
        Play(isSave ? "until Ok; tap Ok; until Play" : "until Play");
        return LoggedThat(std::string(file.name) + ": it is not a regular file");
    });
    ASSERT_FALSE(WIFSIGNALED(ending)) << "start-up hung";
    EXPECT_EQ(WEXITSTATUS(ending), 0);
    struct stat status {};
    if (file.keptAside) {
        EXPECT_EQ(stat(PathOf(file.keptAside).c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Pipes, NotAFileInTheDataFolder,
                         testing::Values(NotAFile{"userData", "userData.damaged"},
                                         NotAFile{"device.json", "device.json.damaged"},
                                         NotAFile{"analytics.jsonl", "analytics.jsonl.damaged"},
                                         NotAFile{"remote_config.json", nullptr},
                                         NotAFile{"cache/remote_config.json", nullptr},
                                         NotAFile{"store/unfinished.txt", "store/unfinished.txt.damaged"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                             return name;
                         });

TEST_F(HostileDisk, ADamagedSaveGivesWayToTheLastGoodOneAndThePlayerIsTold) {
    const JsonNode good = ParseJsonText(R"({"firstTimeingameforhearts":1, "VantorelCoin":777})");
    std::string damaged = EncodeSaveFile(good);
    // The coins' key is renamed, so that a new wallet would begin.
    const size_t key = damaged.find(SaveKeys::Coin);
    ASSERT_NE(key, damaged.npos);
    damaged[key] ^= 1;
    platform::DiskFiles files(folder.Path());
    files.Write("userData.last", EncodeSaveFile(good));
    files.Write("userData", damaged);

    Play("until Ok");
    EXPECT_THAT(Play("ui"), HasSubstr(Translate("damaged_save_restored")));
    ExpectTextsFit();
    Play("tap Ok; until Play");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 777);
    EXPECT_EQ(files.Read("userData.damaged"), damaged);
}

/// What a journey has done that must never be lost.
struct Progress {
    int levels = 0;
    int tasks = 0;
    /// Levels of equipment, team and spots bought.
    int bought = 0;

    static Progress Of(const JsonNode& store) {
        Progress progress{ToInt(store.TextOf(SaveKeys::TotalLevelNumberPlayed)), ToInt(store.TextOf("TotalTasks"))};
        for (size_t i = 0; i < store.Children().size(); ++i) {
            const std::string& key = store.KeyAt(i);
            if (key.find("Upgrade") != key.npos || key.ends_with("Spot")) {
                progress.bought += ToInt(store.Children()[i].Text());
            }
        }
        return progress;
    }
    auto operator<=>(const Progress&) const = default;
};

TEST_F(HostileDisk, AJourneyKilledAtAnyMomentLosesNothingThatWasDone) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> killAfterMs(0, 2500);
    Progress saved;
    bool hasSave = false;
    // Twenty kills at least, and more while the journey has not yet won, done or bought anything, as on a machine so
    // busy that twenty short runs do not reach the first win.
    const auto reachedAll = [&] { return saved.levels > 0 && saved.tasks > 0 && saved.bought > 0; };
    for (int round = 0; round < 20 || (round < 80 && !reachedAll()); ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            alarm(60);  // In case the test ends first.
            close(report[0]);
            Owner watch;
            GetDriver();
            Progress told;
            // The game is made; its frames, start-up's among them, are about to begin.
            dprintf(report[1], "0 0 0\n");
            // Once the store is not dirty, the save file holds all of it.
            Runtime::Current().On(Phase::EndOfFrame).Subscribe(&watch, [&] {
                const Progress now = Progress::Of(GPrefs::AllGameData());
                if (GPrefs::IsDirty() || now == told) return;
                told = now;
                dprintf(report[1], "%d %d %d\n", now.levels, now.tasks, now.bought);
            });
            try {
                Play("journey 1000");
            } catch (...) {
            }
            _exit(0);
        }
        close(report[1]);
        FILE* lines = fdopen(report[0], "r");
        Progress told = saved;
        const auto readLine = [&] {
            Progress line;
            const bool read = fscanf(lines, "%d %d %d", &line.levels, &line.tasks, &line.bought) == 3;
            if (read && line != Progress{}) told = line;
            return read;
        };
        // Counted from the first frame, so that a slow build plays as much as a fast one. After twenty rounds each
        // run may last longer, for a machine so loaded that a start-up takes most of 2.5 s never reaches a win.
        readLine();
        const int slowdown = 1 + std::max(0, round - 20) / 8;
        usleep(killAfterMs(random) * 1000 * slowdown);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (readLine()) {
        }
        fclose(lines);
        const auto bytes = platform::DiskFiles(folder.Path()).Read("userData", 1 << 24);
        // Only a game killed before its first save leaves none.
        ASSERT_TRUE(bytes || !hasSave) << round;
        if (!bytes) continue;
        hasSave = true;
        const Progress onDisk = Progress::Of(DecodeSaveFile(*bytes));
        EXPECT_GE(onDisk.levels, told.levels) << round;
        EXPECT_GE(onDisk.tasks, told.tasks) << round;
        EXPECT_GE(onDisk.bought, told.bought) << round;
        saved = onDisk;
    }
    EXPECT_GT(saved.levels, 0);
    EXPECT_GT(saved.tasks, 0);
    EXPECT_GT(saved.bought, 0);
}

}  // namespace
}  // namespace vantorel
