/*
 * Checks the two sources of promo media, one that serves two built-in samples and one that passes
 * requests on to a web server if they lie under its base address. Both take the same requests and
 * give the same responses as platform::Fetch, which is tested here for requests without a body in
 * the reply. The fixture's helpers all wait in the same way, running frames until the task has
 * ended.
 */
#include "platform/promo_media.h"

#include "engine/assets/asset_files.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using platform::LocalPromoMedia;
using platform::WebPromoMedia;

struct PromoMediaTest : EngineTest {
    PromoMediaTest() { platform::ProvidePlatform(); }

    template <class Call>
    HttpResponse Await(Call call) {
        // The task is started in here, so Ask and Send differ only in the call they pass.
        const auto task = call();
        StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); });
        return task.Result();
    }
    HttpResponse Ask(platform::PromoMedia& media, HttpRequest request) {
        // request is captured by reference, which holds because Await returns only after the task
        // has ended.
        return Await([&] { return media.Fetch(request); });
    }
    HttpResponse Send(HttpRequest request) {
        return Await([&] { return platform::Fetch(request); });
    }
};

TEST_F(PromoMediaTest, TheLocalSourceServesTheTwoSamplesAtTheirAddressesAndNothingElse) {
    LocalPromoMedia media;
    const HttpResponse head = Ask(media, {.url = LocalPromoMedia::kPictureUrl, .headOnly = true});
    ASSERT_TRUE(head.Ok());
    EXPECT_EQ(head.contentType, "image/png");
    EXPECT_EQ(head.body, "");
    const HttpResponse clip = Ask(media, {.url = LocalPromoMedia::kClipUrl});
    ASSERT_TRUE(clip.Ok());
    EXPECT_EQ(clip.contentType, "video/ogg");
    EXPECT_EQ(clip.body, ReadAsset("xpromo/sample.ogv"));
    // A clip above the limit is refused as a whole, not cut to 1000 bytes.
    EXPECT_FALSE(Ask(media, {.url = LocalPromoMedia::kClipUrl, .maxReplyBytes = 1000}).Ok());

    // Addresses must match exactly: an added "?", a detour through ".." or http in place of https
    // is enough for a refusal.
    for (const char* other :
         {"https://xpromo.vantorel.example/sample.png?", "https://xpromo.vantorel.example/x/../sample.png",
          "http://xpromo.vantorel.example/sample.png", "https://xpromo.vantorel.example/", "xpromo/sample.png", "url",
          ""}) {
        const HttpResponse response = Ask(media, {.url = other});
        EXPECT_FALSE(response.Ok()) << other;
        EXPECT_EQ(response.body, "") << other;
    }
}

TEST_F(PromoMediaTest, AServerIsAskedOnlyForWhatLiesUnderItsBase) {
    const std::string base = "https://media.example/xp/";
    for (const std::string under : {"https://media.example/xp/a.png", "https://media.example/xp/b/c.ogv?v=2"}) {
        EXPECT_TRUE(WebPromoMedia::IsUnder(under, base)) << under;
    }
    // The base alone names no file, and /xpx/ shows that the closing slash counts. "%2E%2e" is
    // ".." in escaped form, which a look for plain dots would miss, and the last host merely
    // begins like the right one.
    for (const std::string outside :
         {"https://media.example/xp/", "https://media.example/xpx/a.png", "https://media.example/a.png",
          "http://media.example/xp/a.png", "https://media.example/xp/../a.png", "https://media.example/xp/b/..",
          "https://media.example/xp/%2E%2e/a.png", "https://media.example/xp/./a.png", "https://media.example/xp/a b",
          "https://media.example/xp/a\\..\\b", "https://media.example.evil/xp/a.png"}) {
        EXPECT_FALSE(WebPromoMedia::IsUnder(outside, base)) << outside;
    }

    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // The type depends on the path, so the answers below show that it is the server's own and
        // not guessed from the request.
        return LoopbackServer::Reply{.body = "picture",
                                     .contentType = request.path == "/xp/a.png" ? "image/png" : "text/html"};
    });
    WebPromoMedia media(server.Url() + "xp");  // the closing "/" is added
    const HttpResponse head = Ask(media, {.url = server.Url() + "xp/a.png", .headOnly = true});
    ASSERT_TRUE(head.Ok()) << head.error;
    EXPECT_EQ(head.contentType, "image/png");
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(Ask(media, {.url = server.Url() + "xp/a.png"}).body, "picture");
    EXPECT_EQ(Ask(media, {.url = server.Url() + "xp/page"}).contentType, "text/html");
    EXPECT_FALSE(Ask(media, {.url = server.Url() + "other.png"}).Ok());
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    // The head request and two for bodies. A fourth would mean that other.png was sent to the
    // server instead of being refused beforehand.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "HEAD");
}

TEST_F(PromoMediaTest, AHeadRequestTellsTheTypeWithoutTheBody) {
    const LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.body = "bytes", .contentType = "video/ogg"};
    });
    // The server gives the same reply to both requests, so headOnly alone decides whether its
    // bytes reach the caller.
    const HttpResponse head = Send({.url = server.Url() + "clip", .headOnly = true});
    ASSERT_TRUE(head.Ok()) << head.error;
    EXPECT_EQ(head.contentType, "video/ogg");
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(Send({.url = server.Url() + "clip"}).body, "bytes");
}

}  // namespace
}  // namespace vantorel
