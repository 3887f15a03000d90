#include "platform/content_store.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

using platform::ContentDownload;
using platform::HttpContentStore;
using State = ContentDownload::State;

const std::string kPack(5000, 'p');

struct ContentStoreTest : EngineTest {
    ContentStoreTest() { platform::ProvidePlatform(); }

    std::optional<std::uint64_t> SizeOf(platform::ContentStore& store, const std::string& pack) {
        const auto task = store.Size(pack);
        StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); });
        return task.Result();
    }

    /// Polls until the download ends, keeping every fraction seen on the way.
    State Finish(ContentDownload& download, std::vector<float>& fractions) {
        StepUntil([&] { fractions.push_back(download.Fraction()); }, [&] { return download.Poll() != State::Running; });
        return download.Poll();
    }

    LoopbackServer server{[](const LoopbackServer::Request& request) {
        if (request.path.ends_with(".size")) return LoopbackServer::Reply{std::to_string(kPack.size())};
        return LoopbackServer::Reply{kPack};
    }};
};

TEST_F(ContentStoreTest, TheLocalStoreHasEverythingOnDisk) {
    platform::LocalContentStore store;
    EXPECT_EQ(SizeOf(store, "Baklava"), 0u);
    const auto download = store.Download("Baklava");
    EXPECT_EQ(download->Poll(), State::Done);
    EXPECT_TRUE(download->HasResult());
    EXPECT_EQ(download->Fraction(), 1);
}

TEST_F(ContentStoreTest, DownloadsAPackWithRisingProgressAndThenHasIt) {
    HttpContentStore store(server.Url());
    EXPECT_EQ(SizeOf(store, "Pie&Steak"), kPack.size());
    server.SetFault(LoopbackServer::Fault::Slow);
    const auto download = store.Download("Pie&Steak");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Done);
    EXPECT_TRUE(download->HasResult());
    EXPECT_EQ(download->Fraction(), 1);
    EXPECT_TRUE(std::ranges::any_of(fractions, [](float f) { return f > 0.2f && f < 0.9f; }));
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(Global<platform::Files>().Read(HttpContentStore::CachedName("Pie&Steak")), kPack);

    // Once it is whole on the device the server is not asked again.
    const std::size_t asked = server.Requests().size();
    EXPECT_EQ(SizeOf(store, "Pie&Steak"), 0u);
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(ContentStoreTest, AFailedDownloadNeverReachesTheEndAndStoresNothing) {
    using Fault = LoopbackServer::Fault;
    for (const Fault fault : {Fault::CutShort, Fault::Status500, Fault::Stall, Fault::Rubbish}) {
        HttpContentStore store(server.Url(), 1);
        server.SetFault(Fault::None);
        ASSERT_EQ(SizeOf(store, "Room Assets 3"), kPack.size());
        server.SetFault(fault);
        const auto download = store.Download("Room Assets 3");
        std::vector<float> fractions;
        EXPECT_EQ(Finish(*download, fractions), State::Failed) << static_cast<int>(fault);
        EXPECT_LT(download->Fraction(), 1) << static_cast<int>(fault);
        EXPECT_FALSE(Global<platform::Files>().Exists(HttpContentStore::CachedName("Room Assets 3")));
        server.SetFault(Fault::None);
    }
}

TEST_F(ContentStoreTest, ASizeThatCannotBeReadIsNoAnswer) {
    HttpContentStore store(server.Url());
    for (const auto fault : {LoopbackServer::Fault::Rubbish, LoopbackServer::Fault::Status500}) {
        server.SetFault(fault);
        EXPECT_EQ(SizeOf(store, "French"), std::nullopt);
    }
    server.SetFault(LoopbackServer::Fault::EmptyBody);
    EXPECT_EQ(SizeOf(store, "French"), std::nullopt);
    const auto download = store.Download("French");
    std::vector<float> fractions;
    EXPECT_EQ(Finish(*download, fractions), State::Done);
    EXPECT_FALSE(download->HasResult());
}

TEST_F(ContentStoreTest, APackNameCannotLeaveTheCache) {
    EXPECT_EQ(HttpContentStore::CachedName("../../userData"), "cache/content/%2E%2E%2F%2E%2E%2FuserData");
    EXPECT_EQ(HttpContentStore::CachedName("Room Assets 5 A1"), "cache/content/Room%20Assets%205%20A1");
}

}  // namespace
}  // namespace vantorel
