/*
 * Checks the shipped sprites and the reader of line-based data files. An error has to name the
 * asset, or the file and line, that it is about.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_files.h"
#include "engine/assets/data_lines.h"
#include "engine/assets/sprite.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Assets, MissingThingsAreNamedInTheError) {
    EXPECT_THAT([] { Sprite("ui/coi"); }, ThrowsMessage<AssetError>(HasSubstr("ui/coi")));
    EXPECT_THAT([] { ReadAsset("tables/none.csv"); }, ThrowsMessage<AssetError>(HasSubstr("tables/none.csv")));
    EXPECT_THROW(Sprite().Size(), AssetError);
    // Unlike a missing file, a missing folder is no error but an empty list.
    EXPECT_TRUE(ListAssets("none").empty());
}

TEST(Assets, EverySpriteHasItsOwnPlaceOnAPageThatExists) {
    const std::vector<Sprite> sprites = Sprite::All();
    ASSERT_FALSE(sprites.empty());
    std::vector<std::vector<Sprite>> byPage(AtlasPages().size());
    for (const Sprite& sprite : sprites) {
        const glm::vec2 low = sprite.UvMin();
        const glm::vec2 high = sprite.UvMax();
        EXPECT_EQ(Sprite(sprite.Name()), sprite);
        EXPECT_TRUE(low.x > 0 && low.y > 0 && high.x < 1 && high.y < 1) << sprite.Name();
        // Boxes must be strictly apart, so even a shared edge counts as touching. Page ids index
        // byPage and so must stay below the number of pages.
        for (const Sprite& other : byPage[sprite.Page().id]) {
            const bool apart = high.x < other.UvMin().x || other.UvMax().x < low.x || high.y < other.UvMin().y ||
                               other.UvMax().y < low.y;
            ASSERT_TRUE(apart) << sprite.Name() << " touches " << other.Name();
        }
        byPage[sprite.Page().id].push_back(sprite);
    }
    for (const AtlasPage& page : AtlasPages()) EXPECT_TRUE(AssetExists(page.file)) << page.file;
}

TEST(DataLines, SkipCommentsAndPointAtTheLineOfAMistake) {
    auto lines = SplitDataLines("# note\r\n\nbone \"left arm\" #ff0000 -1.5 2 # why\r\nkey 1x", "a.rig");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].Accept("bone"));
    EXPECT_EQ(lines[0].Word(), "left arm");
    EXPECT_EQ(lines[0].Word(), "#ff0000");
    EXPECT_EQ(lines[0].Pair(), glm::vec2(-1.5f, 2));
    EXPECT_TRUE(lines[0].AtEnd());
    lines[1].Word();
    // A number must fill its whole word: 1x is refused, not read as 1.
    EXPECT_THAT([&] { lines[1].Number(); }, ThrowsMessage<AssetError>(HasSubstr("a.rig:4: expected a number")));
}

}  // namespace
}  // namespace engine
