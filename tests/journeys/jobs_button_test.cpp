// The lobby's Play button wears the frame of the next level's difficulty, as the default asset pack draws it.

#include <fmt/core.h>

#include "core/ui/buttons.h"
#include "driver/inspect.h"
#include "engine/render/image.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

using JobsButton = Lobby;

TEST_F(JobsButton, WearsTheFrameOfTheNextLevelsDifficulty) {
    const struct {
        int level;
        const char* frame;
    } cases[]{{12, "restaurants/jobs_normal"}, {11, "restaurants/jobs_hard"}, {20, "restaurants/jobs_very_hard"}};
    for (const auto& [level, frame] : cases) {
        SCOPED_TRACE(level);
        Play(fmt::format("lobby BurgerResturant {}; until TopMenu/Jobs", level));
        EXPECT_EQ(driver::FindShown("TopMenu/Jobs")
                      .at(0)
                      ->Require<ui::PushButton>()
                      .Face()
                      .Require<Image>()
                      .GetSprite()
                      .Name(),
                  frame);
        Restart();
    }
}

}  // namespace
}  // namespace vantorel
