#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/dimmer.h"
#include "engine/render/image.h"
#include "engine/render/page_textures.h"
#include "engine/render/particle_effects.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility_notifier.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

/// A black screen of 320x180 on which one unit of the world is one pixel.
class Drawing : public EngineTest {
protected:
    Drawing() {
        Screen::SetSize(320, 180);
        Root().AddChild("Camera").Add<Camera>(90.f).SetBackground(kBlack);
    }

    static Object& Box(Object& parent, Vec2 position, Vec2 size) {
        Object& box = parent.AddChild("Box", position);
        box.SetSize(size);
        return box;
    }
    void Shoot() { shot = Global<Window>().Capture(); }
    Color At(Vec2 world) const {
        const Vec2 pixel = Camera::Main().WorldToScreen(world);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Screenshot shot;
};

TEST_F(Drawing, SortingAndOpacityAreInheritedAndChangesShow) {
    Object& group = Root().AddChild("Group");
    auto& red = Box(group, {0, 40}, {40, 40}).Add<Image>(kRed);
    Box(Root(), {0, 40}, {40, 40}).Add<Image>(kBlue);
    Shoot();
    EXPECT_EQ(At({0, 40}), kBlue);
    EXPECT_EQ(At({0, -40}), kBlack);

    group.SetSorting(1);
    group.SetOpacity(0.5f);
    Shoot();
    EXPECT_NEAR(At({0, 40}).r, 0.5f, 0.01f);
    EXPECT_NEAR(At({0, 40}).b, 0.5f, 0.01f);

    red.DestroyComponent();
    Frames();
    Shoot();
    EXPECT_EQ(At({0, 40}), kBlue);
}

TEST_F(Drawing, FillsCoverTheirShareFromTheirSide) {
    // The quarters shown, clockwise from the top right.
    const std::tuple<FillMode, float, std::string_view> cases[] = {
        {FillMode::FromLeft, 0.5f, "..xx"},       {FillMode::FromRight, 0.5f, "xx.."},
        {FillMode::FromBottom, 0.5f, ".xx."},     {FillMode::FromTop, 0.5f, "x..x"},
        {FillMode::Clockwise, 0.25f, "x..."},     {FillMode::Clockwise, 0.5f, "xx.."},
        {FillMode::Clockwise, 0.75f, "xxx."},     {FillMode::Anticlockwise, 0.25f, "...x"},
        {FillMode::Anticlockwise, 0.75f, ".xxx"}, {FillMode::Clockwise, 0, "...."},
    };
    auto& image = Box(Root(), {0, 0}, {80, 80}).Add<Image>(kRed);
    for (const auto& [mode, amount, expected] : cases) {
        image.SetFill(mode, amount);
        Shoot();
        std::string shown;
        for (const Vec2 quarter : {Vec2{20, 20}, {20, -20}, {-20, -20}, {-20, 20}}) {
            shown += At(quarter) == kRed ? 'x' : '.';
        }
        EXPECT_EQ(shown, expected) << static_cast<int>(mode) << " at " << amount;
    }
}

TEST_F(Drawing, NestedClipsLeaveOnlyWhatTheyShare) {
    Object& outer = Box(Root(), {0, 0}, {100, 100});
    Object& inner = Box(outer, {50, 50}, {100, 100});
    outer.Add<ClipRect>();
    inner.Add<ClipRect>();
    Object& content = Box(inner, {0, 0}, {900, 900});
    content.Add<Image>(kRed);
    Box(Root(), {-100, 0}, {20, 20}).Add<Image>(kBlue);
    Shoot();
    EXPECT_EQ(At({25, 25}), kRed);
    EXPECT_EQ(At({-25, 25}), kBlack);
    EXPECT_EQ(At({25, 75}), kBlack);
    EXPECT_EQ(At({-100, 0}), kBlue);
    EXPECT_TRUE(ClipRect::Shows(content, {25, 25}));
    EXPECT_FALSE(ClipRect::Shows(content, {25, 75}));

    inner.SetPosition({120, 0});
    Shoot();
    EXPECT_EQ(At({60, 0}), kBlack) << "between two clips that do not meet";
}

TEST_F(Drawing, DimmerIsClearInOverlappingHolesAndSoftAtTheirRim) {
    Camera::Main().SetBackground(kWhite);
    auto& dimmer = Box(Root(), {0, 0}, {320, 180}).Add<Dimmer>(kBlack, 20.f);
    dimmer.holes = {Hole::Circle({-20, 0}, 30), {Rect::Around({20, 0}, {60, 40})}};
    Shoot();
    for (const float x : {-45.f, 0.f, 45.f}) EXPECT_EQ(At({x, 0}), kWhite) << x;
    EXPECT_NEAR(At({60, 0}).r, 0.5f, 0.1f);
    EXPECT_EQ(At({120, 60}), kBlack);
}

TEST_F(Drawing, BatchingMergesDrawCallsButNeverChangesWhatIsOnTop) {
    for (const float x : {-120.f, -60.f, 0.f, 60.f, 120.f}) {
        Box(Root(), {x, 0}, {40, 40}).Add<Image>("ui/coin");
        Box(Root(), {x, 0}, {20, 20}).Add<Image>(kRed);
    }
    Shoot();
    EXPECT_EQ(Global<Window>().Draw().drawCalls, 2);

    Box(Root(), {0, 0}, {40, 40}).Add<Image>("ui/coin");
    EXPECT_EQ(Global<Window>().Draw().drawCalls, 3);
    Shoot();
    EXPECT_NE(At({0, 0}), kRed);
    EXPECT_EQ(At({60, 0}), kRed);
}

// The tick is clear at its top left and shows at its top right. A red square in that clear corner lies under a
// second tick only once it is flipped.
TEST_F(Drawing, ASpriteMayGoBehindWhatLiesOnlyOverItsClearPartsAsItIsFlipped) {
    for (const bool flipped : {false, true}) {
        Object& scene = Root().AddChild("Ticks");
        Box(scene, {0, 0}, {100, 100}).Add<Image>("ui/check");
        Box(scene, {-40, 40}, {10, 10}).Add<Image>(kRed);
        Box(scene, {0, 0}, {100, 100}).Add<Image>("ui/check").SetFlip(flipped);
        Shoot();
        EXPECT_EQ(Global<Window>().Draw().drawCalls, flipped ? 3 : 2) << "flipped: " << flipped;
        if (!flipped) {
            EXPECT_EQ(At({-40, 40}), kRed);
        }
        scene.Destroy();
        Frames();
    }
}

/// The largest difference of a colour channel between two pictures of one size, out of 255.
int LargestDifference(const Screenshot& a, const Screenshot& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            largest = std::max(largest, std::abs(int(a.pixels[i] >> shift & 0xff) - int(b.pixels[i] >> shift & 0xff)));
        }
    }
    return largest;
}

// A lone hole is drawn by rings around it, several by cells: the two look the same. The rings reach past a dimmer
// smaller than the screen, yet paint nothing outside it, and no pixel twice, which would show darker.
TEST_F(Drawing, ADimmerWithALoneHoleLooksAsOneWithSeveralAndPaintsEachPixelOnce) {
    Camera::Main().SetBackground(kWhite);
    const Rect area = Rect::Around({-20, 0}, {200, 120});
    auto& dimmer = Box(Root(), area.Center(), area.Size()).Add<Dimmer>(kBlack.WithAlpha(0.8f), 20.f);
    dimmer.holes = {{Rect::Around({50, 10}, {90, 50}), 18}};
    Shoot();
    const Screenshot lone = shot;
    EXPECT_EQ(At({50, 10}), kWhite) << "in the hole";
    EXPECT_EQ(At({85, 0}), kWhite) << "beyond the dimmer";
    EXPECT_NEAR(At({-100, -50}).r, 0.2f, 0.01f) << "far from the hole";
    float darkest = 1;
    for (float x = area.min.x + 0.5f; x < area.max.x; ++x) {
        for (float y = area.min.y + 0.5f; y < area.max.y; ++y) darkest = std::min(darkest, At({x, y}).r);
    }
    EXPECT_NEAR(darkest, 0.2f, 0.01f);

    dimmer.holes.push_back(Hole::Circle({1000, 1000}, 5));
    Shoot();
    EXPECT_LE(LargestDifference(lone, shot), 8);
}

// A floor tile is drawn by its outline, a diamond, where its rectangle would paint its clear corners too. Drawn
// whole, as a picture that covers its box, it is its rectangle: the pixels are the same, enlarged, reduced so far
// that the driver reads a smaller level, flipped and turned, over a striped ground that blending would show through
// any change.
TEST_F(Drawing, ASpriteDrawnByItsOutlineLooksAsItsRectangleAndPaintsLess) {
    Global<Window>().CountFragments(true);
    const Sprite tile("building/floor_checks_d9cbb4_b9a58c");
    for (const auto& [scale, flipped, turn] :
         {std::tuple{1.3f, false, 0.f}, {0.6f, true, 0.f}, {0.32f, false, 0.f}, {0.5f, false, 17.f}}) {
        std::array<Screenshot, 2> shots;
        std::array<std::int64_t, 2> fragments{};
        for (const ImageFit fit : {ImageFit::Stretch, ImageFit::Cover}) {
            Object& scene = Root().AddChild("Tiles");
            for (float x = -150; x < 160; x += 20) Box(scene, {x, 0}, {10, 180}).Add<Image>(kBlue.WithAlpha(0.5f));
            Object& picture = Box(scene, {3.3f, -1.6f}, tile.Size() * scale);
            picture.SetRotation(turn);
            picture.Add<Image>(tile, fit).SetFlip(flipped, flipped);
            const int which = fit == ImageFit::Stretch ? 0 : 1;
            shots[which] = Global<Window>().Capture();
            fragments[which] = Global<Window>().Draw().fragments;
            scene.Destroy();
            Frames();
        }
        EXPECT_LE(LargestDifference(shots[0], shots[1]), 1) << scale;
        // Enlarged, the tile covers the screen.
        if (turn == 0 && scale < 1) {
            EXPECT_LT(fragments[0], fragments[1]) << scale;
        }
    }
}

// What an opaque picture or colour wholly hides is left out, and of a ground under it only the part around it is
// drawn. The same square a shade short of opaque hides nothing, and looks as good as the same.
TEST_F(Drawing, WhatOpaquePicturesHideIsNotDrawnAndTheScreenLooksTheSame) {
    Global<Window>().CountFragments(true);
    std::array<Screenshot, 2> shots;
    std::array<std::int64_t, 2> fragments{};
    for (const float alpha : {1.f, 0.995f}) {
        Object& scene = Root().AddChild("Layers");
        Box(scene, {0, 0}, {320, 180}).Add<Image>(kBlue);
        Box(scene, {-20, 0}, {60, 60}).Add<Image>("ui/check");
        Box(scene, {5, 5}, {90, 90}).Add<Image>("ui/coin");
        Box(scene, {0, 0}, {120, 120}).Add<Image>(kRed.WithAlpha(alpha));
        Box(scene, {50, 50}, {60, 60}).Add<Image>("ui/check");
        const int which = alpha == 1 ? 0 : 1;
        shots[which] = Global<Window>().Capture();
        fragments[which] = Global<Window>().Draw().fragments;
        scene.Destroy();
        Frames();
    }
    EXPECT_LE(LargestDifference(shots[0], shots[1]), 1);
    // The ground is cut around the square, and the coin and the first tick are left out, but not the tick on top.
    EXPECT_LT(fragments[0], 320 * 180 + 60 * 60 + 1000) << fragments[1];
    EXPECT_GT(fragments[1], 320 * 180 + 120 * 120 + 90 * 90 / 2);
}

TEST_F(Drawing, PagesLoadInTheBackgroundBeforeTheyAreSeenAndGoWithTheirScene) {
    Ref<Object> coin;
    Scenes().Register("Level", [&](Object& root) {
        coin = Box(root, {0, 0}, {40, 40});
        coin->Add<Image>("ui/coin");
    });
    Scenes().Load("Level", LoadSceneMode::Additive);
    Frames(10);
    Window& window = Global<Window>();
    EXPECT_EQ(window.Draw().drawCalls, 0) << "a frame of play does not wait";
    Shoot();
    EXPECT_NE(At({0, 0}), kBlack) << "a screenshot does";

    Scenes().Load("Level", LoadSceneMode::Single);
    Frames(2);
    coin->Destroy();
    Frames();
    EXPECT_EQ(window.Draw().loadedPages, 0);

    Box(Root(), {1000, 0}, {40, 40}).Add<Image>("ui/coin");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    FrameStats stats;
    while ((stats = window.Draw()).reducedPages == 0) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    EXPECT_EQ(stats.loadedPages, 0) << "far from the view, only the small copy";
}

/// Draws until the background loading has settled, for at most a minute.
FrameStats DrawUntil(const std::function<bool(const FrameStats&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    FrameStats stats;
    while (!done(stats = Global<Window>().Draw())) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the pages did not settle");
    }
    return stats;
}

/// ui/coin is 200 pixels of its page a side, so a coin of 160 here needs the whole page.
constexpr Vec2 kWholeCoin{160, 160};

TEST_F(Drawing, APageIsWholeOnlyNearTheViewAndNeverMissingWhenItComesBack) {
    Window& window = Global<Window>();
    Object& coin = Box(Root(), {0, 0}, kWholeCoin);
    coin.Add<Image>("ui/coin");
    Shoot();
    EXPECT_EQ(window.Draw().loadedPages, 1);

    coin.SetPosition({1000, 0});
    for (int frame = 0; frame < PageTextures::kFramesToRelease; ++frame) window.Draw();
    FrameStats stats = window.Draw();
    EXPECT_EQ(stats.loadedPages, 0) << "nothing in view uses it";
    EXPECT_EQ(stats.reducedPages, 1);

    coin.SetPosition({0, 0});
    stats = window.Draw();
    EXPECT_EQ(stats.drawCalls, 1) << "drawn from the small copy at once";
    EXPECT_EQ(stats.shortPages, 1);
    stats = DrawUntil([](const FrameStats& frame) { return frame.loadedPages == 1; });
    EXPECT_EQ(stats.shortPages, 0);

    // Just beyond the right edge, within the margin: whole before it is seen.
    coin.SetPosition({1000, 0});
    DrawUntil([](const FrameStats& frame) { return frame.loadedPages == 0; });
    coin.SetPosition({250, 0});
    DrawUntil([](const FrameStats& frame) { return frame.loadedPages == 1; });
    EXPECT_EQ(window.Draw().drawCalls, 0);
    coin.SetPosition({150, 0});
    stats = window.Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.shortPages, 0);
}

TEST_F(Drawing, APageDrawnSmallIsHeldSmallerAndLooksTheSame) {
    Box(Root(), {-130, 40}, {40, 40}).Add<Image>("ui/coin");  // a fifth of its pixels: a quarter of the page will do
    Box(Root(), {-80, -40}, {80, 80}).Add<Image>("ui/coin");  // two fifths: half the page will do
    Shoot();
    const Screenshot small = shot;
    EXPECT_EQ(Global<Window>().Draw().loadedPages, 0);

    Box(Root(), {80, 0}, kWholeCoin).Add<Image>("ui/coin");
    Shoot();
    EXPECT_EQ(Global<Window>().Draw().loadedPages, 1);
    for (const Vec2 corner : {Vec2{-150, 20}, Vec2{-120, -80}}) {
        for (int step = 0; step < 40; step += 3) {
            const Vec2 pixel = Camera::Main().WorldToScreen(corner + Vec2(step, step));
            const int x = static_cast<int>(pixel.x);
            const int y = static_cast<int>(pixel.y);
            EXPECT_EQ(small.At(x, y), shot.At(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Drawing, PagesDrawnSmallShareTheirDrawCallsThoughTheyLieOverEachOther) {
    // The sizes of a coin and of a portrait: each a fifth of its pixels or less, so that the smallest size of each
    // page will do, or two fifths, for half of each page.
    Object* group = nullptr;
    for (const auto& [coin, portrait] : {std::pair{40.f, 20.f}, {80.f, 40.f}}) {
        if (group) group->SetActive(false);
        group = &Root().AddChild("Group");
        for (int i = 0; i < 2; ++i) {
            Box(*group, {0, 0}, {coin, coin}).Add<Image>("ui/coin");
            Box(*group, {0, 0}, {portrait, portrait}).Add<Image>("results/portrait_tobrin");
        }
        Shoot();
        EXPECT_EQ(Global<Window>().Draw().drawCalls, 1) << coin;
    }

    // Where one of them is drawn large, its page is whole, and the small ones are drawn from it too. It lies only
    // partly over them, so that it does not hide them.
    Box(*group, {80, 0}, kWholeCoin).Add<Image>("results/portrait_tobrin");
    Shoot();
    EXPECT_EQ(Global<Window>().Draw().drawCalls, 4);
}

// A view over many rooms holds more halves than a sheet of the smallest side takes; were they split over two sheets,
// the pages that take turns would each cost a call again. A sheet is made for the halves wanted at once, and where
// more come later, those on it move to a larger one on the card and draw as before.
TEST_F(Drawing, AsManyHalvesAsAreWantedShareOneSheet) {
    if (Global<Window>().Draw().largestSheetSide < 2 * PageTextures::kSmallestSheetSide) {
        GTEST_SKIP() << "the driver takes no larger sheets";
    }
    // Each at two fifths of its pixels, so that its page's half will do.
    const auto add = [&](Object& parent, const char* name, Vec2 at) {
        const Sprite sprite(name);
        const Vec2 pixels = (sprite.UvMax() - sprite.UvMin()) * Vec2(sprite.Page().width, sprite.Page().height);
        Box(parent, at, pixels * 0.4f).Add<Image>(name);
    };
    const std::array<const char*, 3> first{"ui/coin", "dialogs/flag_en", "tutorial/arrow"};
    const std::array<const char*, 7> all{"ui/coin",    "dialogs/flag_en", "tutorial/arrow", "results/portrait_tobrin",
                                         "lobby/shop", "gifts/box_base",  "fx/glow"};
    for (std::size_t i = 0; i < first.size(); ++i) add(Root(), first[i], {-130 + 50.f * i, 50});
    Shoot();
    const Screenshot before = shot;

    Object& later = Root().AddChild("Later");
    for (int round = 0; round < 2; ++round) {
        for (const char* name : all) add(later, name, {60, -20});
    }
    Shoot();
    EXPECT_EQ(Global<Window>().Draw().drawCalls, 1);
    later.SetActive(false);
    Shoot();
    EXPECT_TRUE(shot.pixels == before.pixels);
}

// The half of a page that goes out of view leaves its sheet empty; the sheet stays a while, for a view that moves
// back, and then lets go of its memory.
TEST_F(Drawing, AnEmptiedSheetKeepsItsMemoryAWhileThenLetsGo) {
    Window& window = Global<Window>();
    Object& coin = Box(Root(), {-80, -40}, {80, 80});  // two fifths of its pixels: half the page will do
    coin.Add<Image>("ui/coin");
    Shoot();
    const double withHalf = window.Draw().pageMegabytes;

    coin.SetPosition({1000, 0});
    for (int frame = 0; frame < PageTextures::kFramesToRelease; ++frame) window.Draw();
    EXPECT_EQ(window.Draw().pageMegabytes, withHalf) << "its page is held at its smallest, but the sheet stays";
    for (int frame = 0; frame < PageTextures::kFramesToKeepSheet; ++frame) window.Draw();
    EXPECT_LT(window.Draw().pageMegabytes, withHalf);
}

TEST_F(Drawing, AWholePageTakesAQuarterOfItsPixelsWhereTheDriverTakesBlocks) {
    Window& window = Global<Window>();
    Box(Root(), {0, 0}, kWholeCoin).Add<Image>("ui/coin");
    Shoot();
    const FrameStats stats = window.Draw();
    if (!stats.pagesInBlocks) GTEST_SKIP() << "the driver takes no blocks";
    ASSERT_EQ(stats.loadedPages, 1);
    const AtlasPage& page = Sprite("ui/coin").Page();
    const double pixelsMb = page.width * page.height * 4.0 / (1 << 20);
    // With its smaller levels, a page takes a third of its pixels. Its smallest copy, which stands in for it, lies
    // on a sheet that other pages share, a byte to a pixel.
    const double sheetMb = double{PageTextures::kSmallestSheetSide} * PageTextures::kSmallestSheetSide / (1 << 20);
    EXPECT_LT(stats.pageMegabytes - sheetMb, pixelsMb / 2.5);
    EXPECT_GT(stats.pageMegabytes - sheetMb, pixelsMb / 4);
    EXPECT_NE(At({0, 0}), kBlack);
}

TEST_F(Drawing, AHiddenScenesPagesShrinkAtOnceAndAreWholeInItsFirstFrameBack) {
    Window& window = Global<Window>();
    Object& lobby = Root().AddChild("Lobby");
    Box(lobby, {0, 0}, kWholeCoin).Add<Image>("ui/coin");
    Shoot();
    lobby.SetActive(false);
    window.Draw();
    EXPECT_EQ(window.Draw().loadedPages, 0);

    lobby.SetActive(true);
    window.CompleteNextFrame();
    const FrameStats stats = window.Draw();
    EXPECT_EQ(stats.loadedPages, 1);
    EXPECT_EQ(stats.shortPages, 0);
    Shoot();
    EXPECT_NE(At({0, 0}), kBlack);
}

TEST_F(Drawing, APreloadedAtlasLoadsThoughNothingShowsIt) {
    PageTextures::Preload("dialogs");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Global<Window>().Draw().loadedPages == 0) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

// The driver starts on another thread and is handed to this one; what it draws, and how it takes pages, must not
// tell the difference. A screenshot sends what was decoded ahead while the driver paints.
TEST_F(Drawing, ADisplayStartedBesideTheGameDrawsAsAnyOtherAndGetsPreloadedPagesWhilePainting) {
    Window& window = Global<Window>();
    window.PrepareOffScreen();
    PageTextures::Preload("dialogs");
    Box(Root(), {0, 0}, kWholeCoin).Add<Image>("ui/coin");
    Shoot();
    EXPECT_NE(At({0, 0}), kBlack);
    const FrameStats stats = window.Draw();
    EXPECT_EQ(stats.loadedPages, 2);

    Window startedHere;
    EXPECT_TRUE(startedHere.Capture().pixels == shot.pixels);
    EXPECT_EQ(startedHere.Draw().pagesInBlocks, stats.pagesInBlocks);
}

// Pages decoded ahead go to the card from another thread, through a context that shares the display's textures. Whole
// and drawn small from their levels, they look as a page sent here does, but for what holding that one in blocks
// changes where the driver takes blocks.
TEST_F(Drawing, APagePreloadedAndSentFromAnotherThreadLooksAsOneSentHere) {
    Box(Root(), {-60, 0}, kWholeCoin).Add<Image>("ui/coin");
    Box(Root(), {100, 0}, {40, 40}).Add<Image>("ui/coin");
    const Screenshot sentHere = Window().Capture();
    PageTextures::Preload("ui");
    Window window;
    window.PrepareOffScreen();
    const Screenshot sentAhead = window.Capture();
    EXPECT_EQ(window.Draw().loadedPages, 1);

    constexpr float kBlocksError = 24.f / 255;
    for (const auto& [centre, half] : {std::pair{Vec2{-60, 0}, 40}, std::pair{Vec2{100, 0}, 6}}) {
        for (int step = -half; step <= half; step += 2) {
            const Vec2 pixel = Camera::Main().WorldToScreen(centre + Vec2(step, step / 2));
            const int x = static_cast<int>(pixel.x);
            const int y = static_cast<int>(pixel.y);
            const Color here = sentHere.At(x, y);
            const Color ahead = sentAhead.At(x, y);
            EXPECT_NE(ahead, kBlack) << x << "," << y;
            EXPECT_NEAR(ahead.r, here.r, kBlocksError) << x << "," << y;
            EXPECT_NEAR(ahead.g, here.g, kBlocksError) << x << "," << y;
            EXPECT_NEAR(ahead.b, here.b, kBlocksError) << x << "," << y;
        }
    }
}

// A page decoded ahead is decoded whole and plain, before anything tells whether the driver takes blocks; drawn small,
// it goes to a sheet in blocks all the same. The loading screen's page is a quarter of 287 rows high at its smallest,
// which is no whole number of blocks.
TEST_F(Drawing, APreloadedPageDrawnSmallShowsFromItsSheet) {
    Box(Root(), {0, 0}, {64, 36}).Add<Image>("loading/backdrop");
    const Screenshot loadedHere = Window().Capture();
    PageTextures::Preload("loading");
    const Screenshot preloaded = Window().Capture();
    for (int step = -28; step <= 28; step += 4) {
        const Vec2 pixel = Camera::Main().WorldToScreen(Vec2(step, step / 2));
        const int x = static_cast<int>(pixel.x);
        const int y = static_cast<int>(pixel.y);
        EXPECT_NE(preloaded.At(x, y), kBlack) << x << "," << y;
        EXPECT_NEAR(preloaded.At(x, y).b, loadedHere.At(x, y).b, 24.f / 255) << x << "," << y;
    }
}

TEST(Screenshots, TheSameRunGivesTheSamePixelsAndLeavesTheGamesRandomnessAlone) {
    const auto run = [](int frames) {
        Runtime runtime(7);
        Screen::SetSize(320, 180);
        Object& root = Scenes().Active().Root();
        root.Add<ParticleEmitter>("Celebration").Play();
        root.Add<Label>(TextStyle{.size = 2, .outline = 0.2f}, "Olé ∞");
        for (int i = 0; i < frames; ++i) runtime.Step(1.f / 60);
        EXPECT_EQ(Global<Random>().Next(), Random(7).Next());
        return Global<Window>().Capture().pixels;
    };
    const auto first = run(20);
    EXPECT_TRUE(first == run(20));
    EXPECT_FALSE(first == run(21));
}

using Cameras = EngineTest;

TEST_F(Cameras, TheLastEnabledDrawsAndMayKeepItsWidth) {
    Screen::SetSize(1024, 768);
    auto& lobby = Root().AddChild("Lobby", {10, 0}).Add<Camera>(6.f);
    auto& level = Root().AddChild("Level").Add<Camera>(5.4f, CameraFit::KeepWidth);
    EXPECT_EQ(&Camera::Main(), &level);
    EXPECT_NEAR(level.View().Size().x, 19.2f, 0.001f);

    level.GetObject().Destroy();
    Frames();
    EXPECT_EQ(&Camera::Main(), &lobby);
    EXPECT_NEAR(glm::distance(lobby.ScreenToWorld({0, 0}), Vec2{2, 6}), 0, 0.001f);
}

TEST_F(Cameras, ComingIntoViewIsReportedOncePerEntryWithoutDrawing) {
    Object& walker = Root().AddChild("Walker", {20, 0});
    walker.AddChild("Body").Add<SpriteRenderer>("ui/coin");
    int entries = 0;
    walker.Add<VisibilityNotifier>().becameVisible.Subscribe(&walker, [&] { ++entries; });
    for (const auto& [x, expected] : {std::pair{10.2f, 0}, {10.f, 1}, {0.f, 1}, {-20.f, 1}, {0.f, 2}}) {
        walker.SetPosition({x, 0});
        Frames(2);
        EXPECT_EQ(entries, expected) << x;
    }
}

TEST_F(Cameras, AMistakeInAnEffectNamesItsLine) {
    for (const char* text : {"\neffect A\n", "effect A\nsprites fx/none", "effect A\nsped 3", "effect A\ncolors red"}) {
        try {
            Global<ParticleEffects>().Add(SplitDataLines(text, "bad.fx"));
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.fx:2")) << error.what();
        }
    }
}

class Labels : public EngineTest {
protected:
    std::u32string Shown() const {
        std::u32string shown;
        for (const auto& placed : label.Layout().characters) shown += placed.character;
        return shown;
    }

    Object& object = Root().AddChild("Label");
    Label& label = object.Add<Label>();
};

TEST_F(Labels, WrapAtSpacesAndShrinkOnlyWhenTheyMust) {
    label.SetText("Serve every customer");
    const Vec2 oneLine = label.PreferredSize();
    const std::tuple<Vec2, int, bool> cases[] = {
        {oneLine, 1, false},
        {{oneLine.x - 5, 200}, 2, false},
        {{oneLine.x - 5, oneLine.y}, 1, true},
        {{120, 900}, 3, true},  // A word is never split.
    };
    for (const auto& [box, lines, shrinks] : cases) {
        object.SetSize(box);
        EXPECT_EQ(label.Layout().lineCount, lines) << box.x;
        EXPECT_EQ(label.Layout().fontSize < label.Style().size, shrinks) << box.x;
        for (const auto& placed : label.Layout().characters) {
            EXPECT_TRUE(object.LocalRect().Grown({1, 1}).Contains(placed.pen + Vec2{placed.advance, 0})) << box.x;
        }
    }
}

TEST_F(Labels, SpreadTheirWordsEvenlySoThatNoLastWordStandsAlone) {
    label.SetText("Win levels to collect keys and open every chest");
    const Vec2 oneLine = label.PreferredSize();
    for (const float share : {0.95f, 0.75f}) {
        SCOPED_TRACE(share);
        object.SetSize({oneLine.x * share, 400});
        const TextLayout& layout = label.Layout();
        ASSERT_EQ(layout.lineCount, 2) << "no more lines than the width needs";
        // The last line is not one word, and no line is much longer than the others.
        std::u32string last;
        for (const auto& placed : layout.characters) {
            if (placed.pen.y == layout.characters.back().pen.y) last += placed.character;
        }
        EXPECT_NE(last.find(U' '), std::u32string::npos) << "alone: " << last.size();
        EXPECT_LT(layout.extent.x, oneLine.x * 0.65f);
        EXPECT_EQ(layout.fontSize, label.Style().size);
    }
    // A text that is typed word by word keeps its first line as full as it goes.
    TextStyle typed = label.Style();
    typed.balance = false;
    label.SetStyle(typed);
    object.SetSize({oneLine.x * 0.95f, 400});
    EXPECT_GT(label.Layout().extent.x, oneLine.x * 0.8f);
}

TEST_F(Labels, ApplyTagsAndShowAnythingElseAsItIs) {
    label.SetText("a<color=#ff0000>ñ</color><s>∞</s>9\u0336");
    ASSERT_EQ(Shown(), U"añ∞9");
    const auto& placed = label.Layout().characters;
    EXPECT_EQ(placed[1].color, kRed);
    EXPECT_FALSE(placed[2].color || placed[1].struck);
    EXPECT_TRUE(placed[2].struck && placed[3].struck);

    label.SetText("1<2 <color=x> \xff\xe2\x88");
    EXPECT_EQ(Shown(), U"1<2 <color=x> \uFFFD\uFFFD");
}

TEST_F(Labels, FollowTheLanguageEvenWhileHiddenUntilGivenAPlainText) {
    auto& localization = Global<Localization>();
    localization.AddTable("test.csv", "key,en,es\ntest_day,Day {0},Día {0}\n");
    label.SetKey("test_day", 3);
    EXPECT_EQ(Shown(), U"Day 3");
    object.SetActive(false);
    localization.SetLanguage("es");
    EXPECT_EQ(Shown(), U"Día 3");
    label.SetText("12");
    localization.SetLanguage("en");
    EXPECT_EQ(Shown(), U"12");
}

TEST_F(Labels, MakeAComposedTextAgainInEachLanguage) {
    auto& localization = Global<Localization>();
    localization.AddTable("test.csv", "key,en,es\ntest_done,{0} is done,{0} está lista\ntest_hall,The hall,La sala\n");
    label.SetComposed([] { return Translate("test_done", Translate("test_hall")); });
    EXPECT_EQ(Shown(), U"The hall is done");
    localization.SetLanguage("es");
    EXPECT_EQ(Shown(), U"La sala está lista");
    label.SetKey("test_hall");
    localization.SetLanguage("en");
    EXPECT_EQ(Shown(), U"The hall");
}

}  // namespace
}  // namespace vantorel
