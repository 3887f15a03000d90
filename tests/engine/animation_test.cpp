/*
 * Plays clips written as short texts on a lamp with a bulb below it, and reads back positions,
 * pictures and events. The text goes through ClipSet::Parse into an Animator, whose onEvent fills
 * the events list. The lamp stands at (5, 7), so offsets from its own place can be told from
 * absolute positions. The last test loads the shipped clips and rigs instead.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/animation/rig.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/data_lines.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public EngineTest {
protected:
    Animator& Animate(std::string_view clips) {
        Animator& animator = lamp.Add<Animator>(ClipSet::Parse(clips, "test"));
        animator.onEvent.Subscribe(&runtime, [this](const std::string& key) { events.push_back(key); });
        return animator;
    }

    Object& lamp = Root().AddChild("lamp", {5, 7});
    Object& bulb = lamp.AddChild("bulb");
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ClipsAreRelativeHoldTheirLastPoseAndGiveBackWhatTheyNoLongerMove) {
    bulb.Add<SpriteRenderer>("ui/coin");
    Animator& animator = Animate(R"(
        clip drop 1
          . y 0:4 1:2:Linear
          bulb picture 0:ui/gem 0.9:-
        blend 0.5
        clip turn 1
          . rotation 90)");
    animator.Play("drop");
    // The offset falls from 4 to 2, so y goes from 11 through 10 to 9 over its base of 7, and
    // holds 9 when the clip is over.
    EXPECT_EQ(lamp.Position(), Vec2(5, 11));
    RunFor(0.5f);
    EXPECT_NEAR(lamp.Position().y, 10, 0.01);
    EXPECT_EQ(bulb.Require<SpriteRenderer>().GetSprite(), Sprite("ui/gem"));
    RunFor(2);
    EXPECT_EQ(lamp.Position().y, 9);
    EXPECT_FALSE(animator.IsPlaying());

    animator.Play("turn");
    // Halfway through the blend of 0.5 seconds, the y offset that turn does not move has faded
    // from 2 to 1, and the rotation has reached half of 90.
    RunFor(0.25f);
    EXPECT_NEAR(lamp.Position().y, 8, 0.01);
    EXPECT_NEAR(lamp.Rotation(), 45, 0.5);
    RunFor(1);
    EXPECT_EQ(lamp.Position(), Vec2(5, 7));
    EXPECT_EQ(bulb.Require<SpriteRenderer>().GetSprite(), Sprite("ui/coin"));
}

TEST_F(AnimatorTest, RulesChooseTheClipAndATriggerReturnsToThem) {
    Animator& animator = Animate(R"(
        clip Idle 1 loop
        clip Walk 1 loop
        clip Wave 1 loop
        clip Clap 1
        when State 1 Walk
        when Wave 1 Wave
        default Idle)");
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    animator.SetInteger("State", 1);
    animator.SetBool("Wave", true);
    // Both rules hold now, and the one written first wins. After Clap, which does not loop, the
    // rules choose again, and by then only the one for Wave holds.
    EXPECT_EQ(animator.CurrentClip(), "Walk");
    animator.SetInteger("State", 0);
    animator.Play("Clap");
    RunFor(1.1f);
    EXPECT_EQ(animator.CurrentClip(), "Wave");
    EXPECT_THROW(animator.SetBool("Wavy", true), AssetError);
    EXPECT_THROW(animator.Play("Run"), AssetError);
}

TEST_F(AnimatorTest, EventsFireOnceAPassEvenInALongFrameAndNotWhileHidden) {
    Animate("clip tick 1 loop\n event 0 begin\n event 0.5 half").Play("tick");
    runtime.Step(0.25f);
    // The clip keeps its place at 0.25 while hidden. The three steps then lead to 0.55, 0.85 and
    // 1.15, passing half once and the begin of the next round.
    lamp.SetActive(false);
    RunFor(3);
    lamp.SetActive(true);
    runtime.Step(0.3f);
    runtime.Step(0.3f);
    runtime.Step(0.3f);
    EXPECT_THAT(events, ElementsAre("begin", "half", "begin"));
}

TEST_F(AnimatorTest, AHandlerMayStartAnotherClipOrDestroyTheObject) {
    Animator& animator = Animate("clip a 0.1\n event end first\n event end late\nclip b 0.1\n event end second");
    // Starting b from within "first" leaves "late" unsent, though both are due at the same moment.
    // At "second" the lamp is destroyed while its own animator is still calling the handler.
    animator.onEvent.Subscribe(&runtime,
                               [&](const std::string& key) { key == "first" ? animator.Play("b") : lamp.Destroy(); });
    animator.Play("a");
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(AnimatorTest, WavesOnOneLineAddUpEachWithItsOwnPeriodAndAClipMayStartPartWay) {
    Animator& animator = Animate(R"(
        unit 0.01
        clip bob 1 loop
          . y wave 0 100 4 wave 0 50 2 0.5
          . rotation wave 0 10 4)");
    // Starting at second 1, a quarter of the period of 4, puts the first wave at its top: 100
    // times the unit of 0.01. The unit does not scale rotation. At 1.5 the waves give about 0.71
    // and 0.5, so they run on past the clip's length of 1 instead of starting over.
    animator.Play("bob", 1);
    EXPECT_NEAR(lamp.Position().y, 7 + 1 + 0, 1e-4f) << "the first at its top, the second, half a period on, at 0";
    EXPECT_NEAR(lamp.Rotation(), 10, 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(lamp.Position().y, 7 + std::sin(1.5f * std::numbers::pi_v<float> / 2) + 0.5f, 0.01f);
    EXPECT_THAT([] { ClipSet::Parse("clip a 1\n. x wave 0 1 1 wave 0 1", "bad"); },
                ThrowsMessage<AssetError>(HasSubstr("clips/bad.clips:2: ")));
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    for (const char* line : {". spin 1", ". x 1:0 0.5:1", ". x 0:0:Wobbly", "with none", "event 2 late", "clip a 1"}) {
        EXPECT_THAT([&] { ClipSet::Parse(std::string("clip a 1\n") + line, "bad"); },
                    ThrowsMessage<AssetError>(HasSubstr("clips/bad.clips:2: ")))
            << line;
    }
    // The text alone cannot show this mistake: that the lamp has no child "shade" comes out once
    // the clip meets an object.
    EXPECT_THAT([&] { Animate("clip a 1\n shade x 1").Play("a"); }, ThrowsMessage<AssetError>(HasSubstr("shade")));
}

std::string StemOf(const std::string& asset) {
    // Drops the folder and the ending: "clips/lamp.clips" gives "lamp".
    return asset.substr(asset.find('/') + 1, asset.rfind('.') - asset.find('/') - 1);
}

TEST_F(AnimatorTest, EveryClipFileLoadsAndEveryRigPlaysAllItsClipsInAllItsSkins) {
    for (const std::string& file : ListAssets("clips")) ClipSet::Load(StemOf(file));
    int played = 0;
    for (const std::string& file : ListAssets("rigs")) {
        for (DataLine& line : ReadDataLines(file)) {
            if (!line.Accept("skin")) continue;
            Animator& animator = AddRig(Root(), StemOf(file), line.Word()).GetAnimator();
            for (const Clip& clip : animator.Clips().clips) {
                animator.Play(clip.name);
                ++played;
            }
        }
    }
    // Without this check, an empty list of rigs would pass.
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace vantorel
