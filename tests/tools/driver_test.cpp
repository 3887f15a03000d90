/*
 * Plays short scripts through the driver and checks its errors, its report of texts that do not
 * fit, the tutorial mark on events and the repeatability of its pictures. Options and saved values
 * are set before the first Play of a test. What one Play leaves on the screen is there for the
 * next, so the order of calls matters.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/model/csv_loading_service.h"
#include "core/model/lesson_flags.h"
#include "core/scenes/scene_contracts.h"
#include "core/ui/kit.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class DriverTest : public Journey {
protected:
    DriverTest() { Set("Agreement", "-1"); }

    // Passes only for a DriverError whose text contains `message`; another exception, or none,
    // fails. The script is printed to tell the many calls apart.
    void ExpectFailure(const char* script, const char* message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<driver::DriverError>(HasSubstr(message))) << script;
    }
};

TEST_F(DriverTest, AFailureNamesItsLineAndItsReason) {
    // Leaves the settings panel open for the checks below: that a tap on Settings hits the panel's
    // Shade, and that no tap reaches Play.
    Play("until Settings; tap Settings; until Music");
    ExpectFailure("# a comment; wait 0.1; dance", "line 3 (dance): no such command");
    ExpectFailure("wait soon", "is not a number");
    ExpectFailure("wait 1 2", "unexpected \"2\"");
    ExpectFailure("wait -1", "seconds go from 0");
    ExpectFailure("until Music 1e30", "seconds go from 0");
    ExpectFailure("journey 1.5", "is not a count");
    ExpectFailure("tap 5000 10", "off the screen");
    ExpectFailure("tap \"Music", "closing quote");
    ExpectFailure("type Ann", "no field");
    ExpectFailure("tap Nothing", "nothing of that name");
    ExpectFailure("tap Settings", "its middle hits MainMenu/SettingsPanel/Shade");
    ExpectFailure("until Play 1", "no tap reaches it");

    // Throws in the game half a second into the next wait, and must come out of the driver as a
    // DriverError with the same text.
    After(&Scenes().Persistent(), 0.5f, [] { throw std::runtime_error("boiled over"); });
    ExpectFailure("wait 1", "boiled over");
}

TEST_F(DriverTest, AFixtureServerThatAnswersIsHeardHoweverFastTheFramesGo) {
    // The built-in tables, from a server on this machine that answers within a few hundredths of a second, in which
    // frames that race on would have spent the game's ten seconds.
    LoopbackServer server([](const LoopbackServer::Request& request) {
        const std::string name = request.path.substr(request.path.find_last_of('/') + 1);
        const bool general = name == "general.csv";
        const std::string file = general ? "general" : "Restaurants/" + name.substr(0, name.size() - 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return LoopbackServer::Reply{LoadCSVFromResources(file)};
    });
    options.game.settings.Set("tables.url", server.Url());
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE(run);
        log.clear();
        Play("until Play");
        EXPECT_FALSE(std::ranges::any_of(log, [](const std::string& line) {
            return line.starts_with("Using the built-in tables");
        })) << (log.empty() ? "" : log.back());
        Restart();
    }
    // 40 is two requests for each of the 20 runs. Without this check the loop would also pass if
    // the server were never asked.
    EXPECT_GE(server.Requests().size(), 40u);
}

TEST_F(DriverTest, UiMarksATextThatDoesNotFit) {
    Play("until Settings");
    EXPECT_THAT(Play("ui"), Not(HasSubstr("DOES NOT FIT")));
    // The check above found no mark, so the one found next belongs to this text in its box of 200
    // by 60.
    ui::Text(*Scenes().Active().Root().Find("Canvas"), "update_text", ui::kBody, {.size = {200, 60}});
    EXPECT_THAT(Play("ui"), HasSubstr("cooking.\" DOES NOT FIT"));
}

TEST_F(DriverTest, SkippedLessonsDoNotCountAsTheLobbyTutorialFinished) {
    const auto expectUntaught = [] {
        EXPECT_FALSE(LessonFlags::IsLobbyLessonDone());
        const std::vector<platform::EventParameters> ends = Sent("level_end");
        // Without events the loop below would check nothing and pass. A failed ASSERT leaves only
        // this lambda; the test goes on after the call.
        ASSERT_FALSE(ends.empty());
        for (const platform::EventParameters& parameters : ends) {
            const auto tutorial =
                std::ranges::find(parameters, std::string("tutorial"), &platform::EventParameter::name);
            ASSERT_NE(tutorial, parameters.end());
            EXPECT_EQ(std::get<std::string>(tutorial->value), "true");
        }
    };
    Set("Agreement", "1");
    Play("journey 1; level BurgerResturant 5; autoplay; wait 8");
    expectUntaught();
    // The save is read anew, and a lobby lesson's end would count again.
    Restart();
    Play("until MainMenu/Play; tap MainMenu/Play; journey 6");
    expectUntaught();
}

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSamePixels) {
    const auto run = [](std::uint64_t seed) {
        driver::DriverOptions fresh;
        fresh.game.seed = seed;
        std::ostringstream out;
        driver::Driver driver(fresh, out);
        Scenes().Register(scene_names::kLobby, [](Object&) {});
        std::vector<std::vector<std::uint32_t>> pictures;
        for (const char* line : {"wait 3", "monkey 1", "monkey 1"}) {
            driver.Run(line);
            pictures.push_back(Global<Window>().Capture().pixels);
        }
        return pictures;
    };
    // Compares the pictures taken after each of the three script lines. EXPECT_EQ would print
    // pixel values on a mismatch.
    EXPECT_TRUE(run(5) == run(5));
}

}  // namespace
}  // namespace vantorel
