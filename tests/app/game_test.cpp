/*
 * Starts the game twice on one data folder to check which language it speaks each time.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "engine/base/fault.h"
#include "engine/text/localization.h"
#include "platform/files.h"

namespace vantorel {
namespace {

TEST(GameTest, SpeaksTheDevicesLanguageUntilThePlayerChoosesOne) {
    const platform::TemporaryFolder folder;
    GameOptions options{.dataDir = folder.Path()};
    options.settings.Set("device.language", "es");
    for (const std::string_view expected : {"Spanish", "English"}) {
        Game game(options);
        game.Step();
        EXPECT_EQ(Global<Localization>().CurrentLanguage().name, expected);
        // The first pass leaves this choice in the shared folder, so the second game speaks
        // English although the device setting is still "es".
        Global<Localization>().SetLanguage("English");
    }
    EXPECT_EQ(TakeFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace vantorel
