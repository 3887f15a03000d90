#include <atomic>

#include "core/content/pack_downloads.h"
#include "support/lobby_journey.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

/// A restaurant's content on a server: the tablet's card offers Download until it is on the device.
class Download : public Lobby {
protected:
    Download() { options.game.settings.Set("content.url", server.Url()); }

    /// Opens the jobs, and waits until the server has said what the current restaurant's card needs: frames go by
    /// far faster than the server answers.
    void OpenJobs() {
        Enter();
        Tap("Jobs");
        Await([] {
            const auto status = Global<PackDownloads>().StatusOf("BurgerResturant");
            return status != PackDownloads::Status::Checking && status != PackDownloads::Status::Unknown;
        });
        Play("wait 0.1");
    }

    /// The pack trickles in in real time, and frames go by far faster: real time passes between them.
    void AwaitStatus(PackDownloads::Status status) {
        ASSERT_TRUE(StepUntil([this] { GetDriver().Frames(); },
                              [status] { return Global<PackDownloads>().StatusOf("BurgerResturant") == status; }));
    }

    /// Set, the size is no count and the pack is a short piece with no Content-Length.
    std::atomic<bool> sizeUnreadable = false;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        if (sizeUnreadable) {
            if (request.path.ends_with(".size")) return LoopbackServer::Reply{"12345abc"};
            return LoopbackServer::Reply{.body = std::string(17, 'b'), .saysLength = false};
        }
        return LoopbackServer::Reply{request.path.ends_with(".size") ? "4000" : std::string(4000, 'b')};
    }};
};

TEST_F(Download, TheCardOffersDownloadThenPlayAndRemembersThePack) {
    OpenJobs();
    EXPECT_TRUE(CanTap("Download"));
    EXPECT_FALSE(IsShown("CookNow"));
    EXPECT_FALSE(IsShown("Retry"));
    EXPECT_TRUE(IsShown("Download/Hand"));
    EXPECT_EQ(TextOf("DownloadProgress/Percent"), "0%");

    server.SetFault(LoopbackServer::Fault::Slow);
    Play("tap Download; tap Download");
    AwaitStatus(PackDownloads::Status::OnDevice);
    Play("until CookNow; wait 0.2");
    const auto packs =
        std::ranges::count_if(server.Requests(), [](const auto& r) { return r.path.ends_with(".pack"); });
    EXPECT_EQ(packs, 1) << "a running download is not started twice";
    EXPECT_FALSE(IsShown("Download"));
    EXPECT_FALSE(IsShown("DownloadProgress"));

    // Known on the device from now on, in this run and the next.
    Restart();
    server.SetFault(LoopbackServer::Fault::Status500);
    OpenJobs();
    EXPECT_TRUE(CanTap("CookNow"));
}

TEST_F(Download, AFailureOffersRetryWhichStartsAfreshAndNothingRetriesByItself) {
    OpenJobs();
    server.SetFault(LoopbackServer::Fault::CutShort);
    Play("tap Download");
    AwaitStatus(PackDownloads::Status::Failed);
    Play("until Retry; wait 2");
    EXPECT_TRUE(CanTap("Retry"));
    EXPECT_FALSE(IsShown("CookNow"));
    EXPECT_NE(TextOf("DownloadProgress/Percent"), "100%");
    const std::size_t asked = server.Requests().size();
    Play("wait 5");
    EXPECT_EQ(server.Requests().size(), asked) << "nothing retries by itself";

    server.SetFault(LoopbackServer::Fault::None);
    Play("tap Retry");
    AwaitStatus(PackDownloads::Status::OnDevice);
    Play("until CookNow");
    EXPECT_FALSE(IsShown("Retry"));
}

TEST_F(Download, AServerThatCannotSayTheSizeMeansTheContentIsNeeded) {
    server.SetFault(LoopbackServer::Fault::Rubbish);
    OpenJobs();
    EXPECT_TRUE(CanTap("Download"));
    EXPECT_FALSE(IsShown("CookNow"));
}

TEST_F(Download, ASizeThatCannotBeReadFailsTheDownloadAndOffersNothingToCook) {
    sizeUnreadable = true;
    OpenJobs();
    Play("tap Download");
    AwaitStatus(PackDownloads::Status::Failed);
    Play("until Retry; wait 0.2");
    EXPECT_TRUE(CanTap("Retry"));
    EXPECT_FALSE(IsShown("CookNow"));

    // Nor after a restart: nothing was stored.
    Restart();
    OpenJobs();
    EXPECT_TRUE(CanTap("Download"));
    EXPECT_FALSE(IsShown("CookNow"));
}

}  // namespace
}  // namespace vantorel
