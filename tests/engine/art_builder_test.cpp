#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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
    EXPECT_THAT(index, HasSubstr("0 0 0 0  " + rows + "8000"));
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

/// The words after `key` on the index line of a sprite, up to the next word that is not a number.
std::vector<float> NumbersAfter(const std::string& index, const std::string& sprite, const std::string& key) {
    const size_t line = index.find("sprite diner/" + sprite + " ");
    const size_t end = index.find('\n', line);
    const size_t at = index.find(" " + key + " ", line);
    std::vector<float> numbers;
    if (line == std::string::npos || at == std::string::npos || at > end) return numbers;
    std::istringstream words(index.substr(at + key.size() + 2, end - at - key.size() - 2));
    for (float number = 0; words >> number;) numbers.push_back(number);
    return numbers;
}

/// Whether a point lies within a convex polygon of corners given as x, y, x, y...
bool Inside(const std::vector<float>& corners, float x, float y) {
    bool left = false;
    bool right = false;
    for (size_t i = 0; i + 1 < corners.size(); i += 2) {
        const size_t j = (i + 2) % corners.size();
        const float side =
            (corners[j] - corners[i]) * (y - corners[i + 1]) - (corners[j + 1] - corners[i + 1]) * (x - corners[i]);
        left |= side > 1e-3f;
        right |= side < -1e-3f;
    }
    return !(left && right);
}

// A diamond is drawn by an outline of few corners around it, within its rectangle and with room for filtering, and
// tells a rectangle inside it that is opaque. A square is its own rectangle and opaque whole; a small picture tells
// neither, for an outline or a look at what it hides would cost more than it saves.
TEST_F(ArtBuilder, IndexesAnOutlineAroundWhatShowsAndWhereAPictureIsOpaque) {
    const std::string index = Build(R"(<symbol id="tile" viewBox="0 0 200 100">
        <path d="M0 50 L100 0 L200 50 L100 100 Z"/></symbol>
<symbol id="slab" viewBox="0 0 100 100"><rect width="100" height="100"/></symbol>
<symbol id="crumb" viewBox="0 0 40 40"><circle cx="20" cy="20" r="20"/></symbol>)");
    const std::vector<float> outline = NumbersAfter(index, "tile", "outline");
    ASSERT_FALSE(outline.empty()) << index;
    EXPECT_EQ(outline.size(), 1 + 2 * size_t(outline[0]));
    EXPECT_LE(outline[0], 8);
    const std::vector<float> corners(outline.begin() + 1, outline.end());
    for (size_t i = 0; i + 1 < corners.size(); i += 2) {
        EXPECT_TRUE(corners[i] >= 0 && corners[i] <= 200 && corners[i + 1] >= 0 && corners[i + 1] <= 100) << index;
    }
    // The tips, and two pixels beyond the middle of each edge.
    for (const auto& [x, y] :
         {std::pair{0.f, 50.f}, {100.f, 0.f}, {200.f, 50.f}, {100.f, 100.f}, {49.f, 24.f}, {151.f, 76.f}}) {
        EXPECT_TRUE(Inside(corners, x, y)) << x << " " << y << " in " << index;
    }
    EXPECT_FALSE(Inside(corners, 10, 10));

    const std::vector<float> opaque = NumbersAfter(index, "tile", "opaque");
    ASSERT_EQ(opaque.size(), 4u) << index;
    for (const auto& [x, y] : {std::pair{opaque[0], opaque[1]}, {opaque[2], opaque[3]}}) {
        EXPECT_LE(std::abs(x - 100) / 100 + std::abs(y - 50) / 50, 1.f) << x << " " << y;
    }
    EXPECT_GT((opaque[2] - opaque[0]) * (opaque[3] - opaque[1]), 2000);

    EXPECT_TRUE(NumbersAfter(index, "slab", "outline").empty());
    EXPECT_EQ(NumbersAfter(index, "slab", "opaque"), (std::vector<float>{0, 0, 100, 100}));
    EXPECT_TRUE(NumbersAfter(index, "crumb", "outline").empty());
    EXPECT_TRUE(NumbersAfter(index, "crumb", "opaque").empty());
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
