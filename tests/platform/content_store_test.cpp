/*
 * Runs the content stores end to end: a pack's size is asked, the pack is downloaded, and the
 * outcome is looked up in the data folder through Files. The fixture's loopback server answers a
 * path ending in .size with a length and any other path with the pack itself; tests that need
 * other answers start a server of their own. The work is asynchronous, so helpers step or poll
 * until it ends. A good download is judged by its state, its fraction and the file at CachedName,
 * a failed one mainly by what it must not leave behind.
 */
#include "platform/content_store.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "platform/files.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

using platform::ContentDownload;
using platform::HttpContentStore;
using State = ContentDownload::State;

// One repeated byte, so only the length tells a whole pack from a cut one.
const std::string kPack(5000, 'p');

struct ContentStoreTest : EngineTest {
    // The platform is provided here, before a test body looks up Global<platform::Files>().
    ContentStoreTest() { platform::ProvidePlatform(); }

    // Runs frames until the task stops, then returns its result. An empty optional means that no
    // usable size was given, while 0 means that nothing is left to fetch, as for a pack already on
    // the device.
    std::optional<std::uint64_t> SizeOf(platform::ContentStore& store, const std::string& pack) {
        const auto task = store.Size(pack);
        StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); });
        return task.Result();
    }

    /// Polls until the download ends, keeping every fraction seen on the way.
    State Finish(ContentDownload& download, std::vector<float>& fractions) {
        StepUntil([&] { fractions.push_back(download.Fraction()); }, [&] { return download.Poll() != State::Running; });
        // Polled once more after the end, so a final state has to stay what it was.
        return download.Poll();
    }

    // GoogleTest builds a new fixture for each test, so requests and faults do not carry over from
    // one test to the next.
    LoopbackServer server{[](const LoopbackServer::Request& request) {
        // The size goes out as decimal text: /Italian.size gets "5000", while /Italian.pack gets
        // the 5000 bytes.
        if (request.path.ends_with(".size")) return LoopbackServer::Reply{std::to_string(kPack.size())};
        return LoopbackServer::Reply{kPack};
    }};
};

TEST_F(ContentStoreTest, TheLocalStoreHasEverythingOnDisk) {
    platform::LocalContentStore store;
    EXPECT_EQ(SizeOf(store, "Baklava"), 0u);
    const auto download = store.Download("Baklava");
    // No frame runs between Download and this Poll: with nothing to fetch, the download is done
    // from the start.
    EXPECT_EQ(download->Poll(), State::Done);
    EXPECT_TRUE(download->HasResult());
    EXPECT_EQ(download->Fraction(), 1);
}

TEST_F(ContentStoreTest, DownloadsAPackWithRisingProgressAndThenHasIt) {
    HttpContentStore store(server.Url());
    EXPECT_EQ(SizeOf(store, "Pie&Steak"), kPack.size());
    // Slowed only once the size is known, so that polling catches the pack while it is partly
    // there. A pack that came in one go might show no fraction between 0.2 and 0.9.
    server.SetFault(LoopbackServer::Fault::Slow);
    const auto download = store.Download("Pie&Steak");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Done);
    EXPECT_TRUE(download->HasResult());
    EXPECT_EQ(download->Fraction(), 1);
    EXPECT_TRUE(std::ranges::any_of(fractions, [](float f) { return f > 0.2f && f < 0.9f; }));
    // Equal neighbours count as sorted, so polls between which nothing arrived are fine; 0.5
    // followed by 0.4 would fail.
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(Global<platform::Files>().Read(HttpContentStore::CachedName("Pie&Steak")), kPack);

    // Once it is whole on the device the server is not asked again.
    const std::size_t asked = server.Requests().size();
    // The same question gave 5000 before the download.
    EXPECT_EQ(SizeOf(store, "Pie&Steak"), 0u);
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(ContentStoreTest, AFailedDownloadNeverReachesTheEndAndStoresNothing) {
    using Fault = LoopbackServer::Fault;
    for (const Fault fault : {Fault::CutShort, Fault::Status500, Fault::Stall, Fault::Rubbish}) {
        HttpContentStore store(server.Url(), 1);
        // The size has to be answered well, so that the fault hits the pack and not the question
        // before it.
        server.SetFault(Fault::None);
        // One pack name serves all four rounds because a failed round leaves nothing behind. Had a
        // file been kept as the whole pack, the next answer would be 0 and the test would stop
        // here.
        ASSERT_EQ(SizeOf(store, "Room Assets 3"), kPack.size());
        server.SetFault(fault);
        const auto download = store.Download("Room Assets 3");
        std::vector<float> fractions;
        EXPECT_EQ(Finish(*download, fractions), State::Failed) << static_cast<int>(fault);
        EXPECT_LT(download->Fraction(), 1) << static_cast<int>(fault);
        // Both names matter: the final one would count as a whole pack, and the .part one would be
        // a leftover draft.
        EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName("Room Assets 3")));
        EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName("Room Assets 3") + ".part"));
        server.SetFault(Fault::None);
    }
}

TEST_F(ContentStoreTest, APackThatTricklesInFailsInsteadOfRunningForEver) {
    // Two bytes a second, which is something, but far too little for a pack.
    HttpContentStore store(server.Url(), 3);
    ASSERT_EQ(SizeOf(store, "Breakfast"), kPack.size());
    // At that pace 5000 bytes would take 2500 seconds, over forty minutes. As the data never quite
    // stops, a limit on silence alone would not end this download.
    server.SetFault(LoopbackServer::Fault::Trickle);
    const auto download = store.Download("Breakfast");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Failed);
    EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName("Breakfast")));
}

/// The most memory that the process has held at once, in KiB, since the last ResetPeakMemory.
std::optional<long> PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is 6 characters long, and stol skips the blanks after it and stops at the
        // unit. Where the file or the line is absent, the loop runs out and nothing is returned.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// On Linux, writing 5 to clear_refs sets the peak back to what the process holds now. The result
// is false where the file cannot be opened or written.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Closed before the check because the stream buffers: a refusal by the kernel shows only when
    // the byte is really written.
    clear.close();
    return !clear.fail();
}

TEST_F(ContentStoreTest, ALargePackGoesToItsFileWithoutBeingHeldInMemory) {
    constexpr std::size_t kRepeats = 1536;
    const std::string piece(64 << 10, 'L');
    const std::size_t length = piece.size() * kRepeats;  // 96 MiB
    LoopbackServer large([&](const LoopbackServer::Request& request) {
        if (request.path.ends_with(".size")) return LoopbackServer::Reply{std::to_string(length)};
        // 64 KiB times 1536 is 96 MiB, yet only one piece is built here, so that the server's side
        // does not swell the figure being measured.
        return LoopbackServer::Reply{.body = piece, .repeats = kRepeats};
    });
    HttpContentStore store(large.Url());
    ASSERT_EQ(SizeOf(store, "Dessert"), length);
    // The reset comes after the server and the store are set up, so that the peak counts from the
    // memory already in use.
    if (!ResetPeakMemory() || !PeakMemory()) GTEST_SKIP() << "this system does not say how much memory a process held";
    const long before = *PeakMemory();
    const auto download = store.Download("Dessert");
    std::vector<float> fractions;
    ASSERT_EQ(Finish(*download, fractions), State::Done);
    const long grown = *PeakMemory() - before;
    // 32 << 10 KiB is 32 MiB, a third of the pack, so a store that gathered the whole pack in
    // memory would go over it.
    EXPECT_LT(grown, 32 << 10) << "KiB held at once";
    EXPECT_TRUE(download->HasResult());
    // CachedName is relative to the data folder, as Files takes it, but file_size needs the full
    // path.
    const std::string file = Global<platform::Files>().Folder() + "/" + HttpContentStore::CachedName("Dessert");
    EXPECT_EQ(std::filesystem::file_size(file), length);
}

TEST_F(ContentStoreTest, APackLongerThanItsSizeSaidStopsAtThatSize) {
    constexpr std::size_t kRepeats = 1024;
    LoopbackServer liar([](const LoopbackServer::Request& request) {
        // Promises 4000 bytes, while the pack that follows is 1024 pieces of 64 KiB, or 64 MiB.
        // Stopping at 4000 must still count as a failure, with a fraction below 1, since the pack
        // is not the one announced.
        if (request.path.ends_with(".size")) return LoopbackServer::Reply{"4000"};
        return LoopbackServer::Reply{.body = std::string(64 << 10, 'x'), .repeats = kRepeats};
    });
    HttpContentStore store(liar.Url());
    ASSERT_EQ(SizeOf(store, "Sushi"), 4000u);
    const auto download = store.Download("Sushi");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Failed);
    EXPECT_LT(download->Fraction(), 1);
    EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName("Sushi") + ".part"));
}

TEST_F(ContentStoreTest, APackLargerThanAnyIsRefusedBeforeItIsFetched) {
    LoopbackServer huge([](const LoopbackServer::Request&) {
        // The smallest size over the limit. SizeOf still reports it as it is; the refusal comes
        // from Download, whose first Poll already says Failed.
        return LoopbackServer::Reply{std::to_string(HttpContentStore::kMostPackBytes + 1)};
    });
    HttpContentStore store(huge.Url());
    ASSERT_EQ(SizeOf(store, "Duck"), HttpContentStore::kMostPackBytes + 1);
    const auto download = store.Download("Duck");
    EXPECT_EQ(download->Poll(), State::Failed);
    EXPECT_EQ(huge.Requests().size(), 1u) << "only the size was asked";
}

TEST_F(ContentStoreTest, ASizeThatCannotBeReadIsNoAnswer) {
    HttpContentStore store(server.Url());
    for (const auto fault : {LoopbackServer::Fault::Rubbish, LoopbackServer::Fault::Status500}) {
        server.SetFault(fault);
        // This must be nullopt and not 0, because 0 would claim that the pack is already on the
        // device.
        EXPECT_EQ(SizeOf(store, "French"), std::nullopt);
    }
    // The fault stays set through the download, which has to fail too: without a size there is
    // nothing to measure a pack against.
    server.SetFault(LoopbackServer::Fault::EmptyBody);
    EXPECT_EQ(SizeOf(store, "French"), std::nullopt);
    const auto download = store.Download("French");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Failed);
    EXPECT_FALSE(download->HasResult());
}

// Each of the 8 rows runs four times, with and without a Content-Length and with and without a
// size question first, which makes 32 packs.
TEST_F(ContentStoreTest, APackIsStoredOnlyAtTheSizeThatTheServerSaid) {
    const std::string pieceOfPack(17, 's');
    struct Row {
        std::string size;
        // Goes with the reply to .size only; the pack is sent with the default status.
        int sizeStatus;
        std::string pack;
    };
    // A parser that stopped at the first letter would take "12345abc" for 12345, and "0" would
    // look like a pack that is already there; neither may pass. The last row is the nearest miss,
    // 4999 bytes of 5000.
    const Row rows[] = {
        // No size that can be read: whatever arrives could be cut.
        {"abc", 200, pieceOfPack},
        {"-5", 200, pieceOfPack},
        {"", 200, pieceOfPack},
        {"12345abc", 200, pieceOfPack},
        {"0", 200, pieceOfPack},
        {"Not found", 404, pieceOfPack},
        // A good size, and less than it arrives.
        {std::to_string(kPack.size()), 200, pieceOfPack},
        {std::to_string(kPack.size()), 200, kPack.substr(0, kPack.size() - 1)},
    };
    int packs = 0;
    for (const Row& row : rows) {
        // Without a Content-Length the transfer itself cannot tell that a pack was cut, so the
        // check has to rest on the size asked for.
        for (const bool saysLength : {true, false}) {
            const std::string name = fmt::format("size \"{}\" ({}), {} bytes, Content-Length {}", row.size,
                                                 row.sizeStatus, row.pack.size(), saysLength);
            // Holds row and saysLength by reference, which works because the server is gone before
            // the loops move on.
            LoopbackServer bad([&](const LoopbackServer::Request& request) {
                if (request.path.ends_with(".size")) return LoopbackServer::Reply{row.size, row.sizeStatus};
                return LoopbackServer::Reply{.body = row.pack, .saysLength = saysLength};
            });
            // As a card does, asking the size first, and as a room does, downloading at once.
            for (const bool askedFirst : {true, false}) {
                // A pack of its own, so that one kept by an earlier case cannot be taken for this one's.
                const std::string pack = fmt::format("Chinese {}", ++packs);
                HttpContentStore store(bad.Url());
                // Nothing and 5000 are both fair answers, depending on the row. Only 0 is wrong.
                if (askedFirst && SizeOf(store, pack) == 0u) ADD_FAILURE() << name << ": on the device";
                const auto download = store.Download(pack);
                std::vector<float> fractions;
                EXPECT_EQ(Finish(*download, fractions), State::Failed) << name;
                EXPECT_FALSE(download->HasResult()) << name;
                EXPECT_LT(download->Fraction(), 1) << name;
                EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName(pack))) << name;
                EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName(pack) + ".part")) << name;
            }
        }
    }
}

TEST_F(ContentStoreTest, ADownloadAsksTheSizeItselfUnlessTheLastQuestionGaveIt) {
    LoopbackServer unsaid([](const LoopbackServer::Request& request) {
        if (request.path.ends_with(".size")) return LoopbackServer::Reply{std::to_string(kPack.size())};
        return LoopbackServer::Reply{.body = kPack, .saysLength = false};
    });
    HttpContentStore store(unsaid.Url());
    const auto download = [&](const std::string& pack) {
        const auto running = store.Download(pack);
        std::vector<float> fractions;
        // The server sends no Content-Length here, so the length that makes the pack whole comes
        // from the .size reply alone.
        EXPECT_EQ(Finish(*running, fractions), State::Done) << pack;
        EXPECT_EQ(Global<platform::Files>().Read(HttpContentStore::CachedName(pack)), kPack) << pack;
    };
    download("Room Assets 6");
    // The store keeps this answer for the next download of the same pack, which then sends only
    // the .pack request.
    ASSERT_EQ(SizeOf(store, "Italian"), kPack.size());
    download("Italian");
    // Once used, a size is asked again, in case the pack changed on the server.
    download("Italian");
    std::vector<std::string> paths;
    for (const auto& request : unsaid.Requests()) paths.push_back(request.path);
    // The first /Italian.size comes from SizeOf and the second from the last download. That
    // download also fetches the pack again although it is cached: Download does not look for a
    // kept copy, so callers ask SizeOf first.
    EXPECT_EQ(paths, (std::vector<std::string>{"/Room Assets 6.size", "/Room Assets 6.pack", "/Italian.size",
                                               "/Italian.pack", "/Italian.size", "/Italian.pack"}));
}

// Whatever stands on a pack's way or in its place, a link leading out of the data folder among them, is neither taken
// for the pack nor written through: it is kept aside and the pack is fetched.
TEST_F(ContentStoreTest, NothingElseStandsForAPackNorLeadsItOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    const platform::TemporaryFolder elsewhere;
    const std::string data = Global<platform::Files>().Folder();
    const std::string cached = data + "/" + HttpContentStore::CachedName("Lobster");
    // Each entry has a label, a way to put the obstacle in place and the path where it must end
    // up. The ending .damaged goes on the obstacle itself: on the cache folder when that is the
    // link, on the pack's name otherwise.
    const std::tuple<const char*, std::function<void()>, std::string> kInTheWay[] = {
        {"a link for the cache", [&] { fs::create_directory_symlink(elsewhere.Path(), data + "/cache"); },
         data + "/cache.damaged"},
        {"a link for the pack",
         [&] {
             fs::create_directories(data + "/cache/content");
             // Nothing exists at the target, so a write that followed this link would create a
             // file there, and the folder elsewhere would no longer be empty.
             fs::create_symlink(elsewhere.Path() + "/pack", cached);
         },
         cached + ".damaged"},
        {"a folder for the pack", [&] { fs::create_directories(cached + "/inside"); }, cached + ".damaged"},
    };
    for (const auto& [what, place, keptAside] : kInTheWay) {
        SCOPED_TRACE(what);
        // The rounds share one data folder, so it is cleared first. remove_all takes away a link
        // without following it.
        fs::remove_all(data + "/cache");
        fs::remove_all(data + "/cache.damaged");
        place();
        HttpContentStore store(server.Url());
        ASSERT_EQ(SizeOf(store, "Lobster"), kPack.size());
        const auto download = store.Download("Lobster");
        std::vector<float> fractions;
        EXPECT_EQ(Finish(*download, fractions), State::Done);
        EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
        // symlink_status looks at the link itself. A plain exists would follow the dangling link
        // and call it missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(keptAside)));
        EXPECT_EQ(Global<platform::Files>().Read(HttpContentStore::CachedName("Lobster")), kPack);
    }
}

TEST_F(ContentStoreTest, APackNameCannotLeaveTheCache) {
    // Dots are escaped as well as slashes, "." to %2E and "/" to %2F, so the whole name stays a
    // single file name below cache/content.
    EXPECT_EQ(HttpContentStore::CachedName("../../userData"), "cache/content/%2E%2E%2F%2E%2E%2FuserData");
    EXPECT_EQ(HttpContentStore::CachedName("Room Assets 5 A1"), "cache/content/Room%20Assets%205%20A1");
}

}  // namespace
}  // namespace vantorel
