/*
 * Sends requests through platform::Fetch to loopback servers and checks what comes back. A GET and
 * a form POST must arrive unchanged, and a failed request must give an error and an empty body.
 * Send in the fixture runs frames until the fetch has ended.
 */
#include "platform/http.h"

#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

struct HttpTest : EngineTest {
    HttpTest() { platform::ProvidePlatform(); }

    HttpResponse Send(const HttpRequest& request) {
        const auto task = platform::Fetch(request);
        StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); });
        return task.Result();
    }
};

TEST_F(HttpTest, GetsAndPostsForms) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // A GET gets its target back, query included, and a POST gets its field "a&b" back, so key
        // and value must both survive the encoding.
        return LoopbackServer::Reply{.body = request.method == "GET" ? request.target : request.fields.at("a&b")};
    });
    EXPECT_EQ(Send({.url = server.Url() + "general.csv?123"}).body, "/general.csv?123");
    const std::string awkward = "{\"x\": \"1+1=2 & ñ%\"}\n";
    EXPECT_EQ(Send({.url = server.Url(), .form = {{"a&b", awkward}, {"c", "d"}}}).body, awkward);
}

TEST_F(HttpTest, EveryFailureEndsWithAnErrorAndNoBody) {
    const auto answer = [](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{std::string(2000, 'x'), request.path == "/500" ? 500 : 200};
    };
    const LoopbackServer server(answer);
    LoopbackServer stalled(answer);
    stalled.SetFault(LoopbackServer::Fault::Stall);
    // In order: an error status, a stalled server, 2000 bytes against a limit of 1999, a port
    // where no server is expected, and a scheme other than http.
    const HttpRequest requests[] = {
        {.url = server.Url() + "500"},
        {.url = stalled.Url(), .timeoutSeconds = 0.05f},
        {.url = server.Url(), .maxReplyBytes = 1999},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Send(request);
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    EXPECT_TRUE(Send({.url = server.Url()}).Ok());
    // The same address worked just before, so only this setting can make the next request fail.
    Global<platform::Settings>().Set("network.reachable", "false");
    EXPECT_FALSE(Send({.url = server.Url()}).Ok());
}

}  // namespace
}  // namespace vantorel
