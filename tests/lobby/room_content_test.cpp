/*
 * Works out which room to fetch from the saved tasks, and downloads it from a local server that
 * can be told to cut its replies short. The catalogue is replaced by a fixed one first, since the
 * next room follows from each room's last task number. A fetch runs as a task while frames are
 * stepped, and its outcome shows in the kept room, the saved marker and the overlay.
 */
#include "lobby/rooms/room_content.h"

#include <fmt/core.h>

#include "core/content/download_overlay.h"
#include "core/save/gprefs.h"
#include "lobby/rooms/rooms_config.h"
#include "platform/content_store.h"
#include "support/loopback_server.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

constexpr std::string_view kCatalogue =
    "room R1 20\nroom R2 25\nroom R3 65\nroom R4 38\nroom R5_A1 31\nroom R5_A2 33\nroom R5_A3 41\nroom R6 20\n"
    "room R7 18\n";

class RoomContentTest : public ModelTest {
protected:
    RoomContentTest() {
        Provide<RoomsConfig>(std::make_unique<RoomsConfig>(SplitDataLines(kCatalogue, "catalogue.txt")));
    }

    static void Finish(std::string_view room) {
        // The last task has the number of the room's task count, so R3 is finished by R3_T65
        // alone. The room must be in the catalogue, as the result is used unchecked.
        const RoomConfig* config = Global<RoomsConfig>().GetRoom(room);
        GPrefs::SetInt(fmt::format("{}_T{}", room, config->tasksCount), 1);
    }

    bool Fetch(RoomContent& content) {
        const auto task = content.Fetch();
        // The result is read after the task has ended; frames must keep running for it to get
        // there.
        StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); });
        return task.Result();
    }

    LoopbackServer server{[](const LoopbackServer::Request& request) {
        // The announced size of 4 matches the four bytes of "room".
        return LoopbackServer::Reply{request.path.ends_with(".size") ? "4" : "room"};
    }};
};

TEST_F(RoomContentTest, TheNextRoomIsTheFirstWhoseLastTaskIsNotDone) {
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"R3", "4"}, {"R4", "5 A1"}, {"R5_A1", "5 A2"}, {"R5_A2", "5 A3"}, {"R5_A3", "6"}, {"R6", "7"}, {"R7", "7"}};
    // R1 and R2 are unfinished too, yet the answer is 3: they are not among the rooms to download.
    // After R7 there is nothing further, so 7 stays.
    EXPECT_EQ(RoomContent::NextKey(), "3");
    for (const auto& [finished, next] : steps) {
        Finish(finished);
        EXPECT_EQ(RoomContent::NextKey(), next) << finished;
    }
}

TEST_F(RoomContentTest, ADownloadKeepsItsRoomAndMarksItOnceAFailureOffersRetry) {
    Provide<platform::ContentStore>(std::make_unique<platform::HttpContentStore>(server.Url(), 1));
    Finish("R3");
    RoomContent content;

    // A broken reply must leave neither a kept room nor a marker, or the room would pass for
    // downloaded.
    server.SetFault(LoopbackServer::Fault::CutShort);
    EXPECT_FALSE(Fetch(content));
    EXPECT_EQ(content.Kept(), "");
    EXPECT_EQ(GPrefs::GetInt("AsseteBundleDownlodeComplete"), 0);
    Object& overlay = Global<DownloadOverlay>().GetObject();
    ASSERT_TRUE(overlay.Find("Panel/Retry")->IsActiveInHierarchy()) << "the failure is shown, not a full bar";

    server.SetFault(LoopbackServer::Fault::None);
    EXPECT_TRUE(Fetch(content));
    EXPECT_EQ(content.Kept(), "Room 4");
    EXPECT_EQ(GPrefs::GetInt(RoomContent::MarkerOf("4")), 1);
    EXPECT_EQ(GPrefs::GetInt(RoomContent::MarkerOf("3")), 0);
    // The bar takes its running time to fill before the panel closes.
    RunFor(DownloadOverlay::kRunSeconds + 0.1f);
    EXPECT_FALSE(overlay.Find("Panel")->IsActiveSelf());

    // Kept: the server is not asked again for the same room.
    const std::size_t asked = server.Requests().size();
    EXPECT_TRUE(Fetch(content));
    EXPECT_EQ(server.Requests().size(), asked);
    EXPECT_EQ(server.Requests().back().path, "/Room Assets 4.pack");
}

TEST_F(RoomContentTest, TheOverlayCutsItsPercentage) {
    // 99.9 is cut and not rounded, so 100 appears when the download is complete.
    EXPECT_EQ(DownloadOverlay::Percentage(0.999f), "Downloading 99%...");
    EXPECT_EQ(DownloadOverlay::Percentage(1), "Downloading 100%...");
}

}  // namespace
}  // namespace vantorel
