#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/asset_files.h"
#include "platform/files.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ArtBuilder : public testing::Test {
protected:
    /// Builds an atlas of one sheet, and gives its index or else the error.
    std::string Build(std::string_view symbols) {
        std::filesystem::create_directories(root / "diner");
        std::filesystem::remove_all(root / "out");
        std::ofstream(root / "diner/food.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" << symbols << "</svg>";
        const std::string command = fmt::format("cd '{0}' && XDG_CACHE_HOME='{0}' '{1}' diner out 2>errors",
                                                root.string(), AssetPath("../art-builder"));
        std::ifstream result(root / (std::system(command.c_str()) == 0 ? "out/index.txt" : "errors"));
        return {std::istreambuf_iterator<char>(result), {}};
    }

    platform::TemporaryFolder folder;
    std::filesystem::path root = folder.Path();
};

TEST_F(ArtBuilder, IndexesSizesPivotsAndSlicesAndNeverServesAStaleAtlas) {
    const auto bun =
        R"(<symbol id="bun" viewBox="-50 0 200 100" data-pivot="0 75" data-slice="1 2 3 4" data-scale=".5"/>)";
    const std::string index = Build(bun);
    EXPECT_THAT(index, HasSubstr("page0.png 108 60\nsprite diner/bun  4 4 100 50  200 100  0.25 0.25  1 2 3 4"));
    EXPECT_THAT(Build(fmt::format(R"({}<symbol id="wall" viewBox="0 0 2400 90"/>)", bun)), HasSubstr("page1.png"));
    EXPECT_EQ(Build(bun), index);
}

// On a grid of 16 by 16 cells of 10 pixels, a cell shows where a pixel within two of it is not clear: a square of 40
// at the top left, and a dot at the bottom right, show in five cells a side and in one, and the rest is clear.
TEST_F(ArtBuilder, IndexesWhereEachSpriteShows) {
    const std::string index = Build(R"(<symbol id="tray" viewBox="0 0 160 160">
        <rect width="40" height="40"/><rect x="155" y="155" width="1" height="1"/></symbol>)");
    const std::string top = "001f001f001f001f001f";
    const std::string clear = "0000";
    std::string rows = top;
    for (int row = 5; row < 15; ++row) rows += clear;
    EXPECT_THAT(index, HasSubstr("0 0 0 0  " + rows + "8000\n"));
}

// A sprite drawn from far fewer pixels than its design would hold the page of sharp ones whole where they could be
// drawn smaller: it goes on a page of its own, and one merely a little soft stays with them.
TEST_F(ArtBuilder, KeepsVerySoftSpritesOffThePagesOfTheOthers) {
    const std::string index = Build(R"(<symbol id="bun" viewBox="0 0 20 20"/>
<symbol id="glow" viewBox="0 0 80 80" data-scale=".25"/>
<symbol id="crust" viewBox="0 0 40 40" data-scale=".5"/>
<symbol id="plate" viewBox="0 0 20 20"/>)");
    const size_t second = index.find("page page1.png");
    ASSERT_NE(second, std::string::npos) << index;
    for (const char* sharp : {"diner/bun ", "diner/crust ", "diner/plate "})
        EXPECT_LT(index.find(sharp), second) << sharp;
    EXPECT_GT(index.find("diner/glow "), second);
    EXPECT_EQ(index.find("page page2.png"), std::string::npos) << index;
}

TEST_F(ArtBuilder, NamesTheFileAndTheSymbolOfAMistake) {
    for (const char* sheet : {R"x(<symbol id="bun" viewBox="0 0 9 9"><path fill="url(#crust)"/></symbol>)x",
                              R"(<symbol id="bun" viewBox="0 0 9 9"/><symbol id="bun" viewBox="0 0 9 9"/>)",
                              R"(<symbol id="bun" viewBox="0 0 9 9" data-pivot="4"/>)",
                              R"(<symbol id="bun" viewBox="0 0 9000 9"/>)", R"(<symbol id="bun"/>)"}) {
        EXPECT_THAT(Build(sheet), HasSubstr("food.svg:2: symbol 'bun': ")) << sheet;
    }
    EXPECT_THAT(Build("<symbol"), HasSubstr("food.svg: "));
}

}  // namespace
}  // namespace engine
