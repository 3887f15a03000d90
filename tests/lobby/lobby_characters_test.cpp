/*
 * Plays the lobby's characters and conversations on simulated time, with a fake host standing for
 * the rest of the lobby. Taps, button presses and elapsed seconds go in; positions, animation
 * clips, panel texts and the host's flags are read back. Many checks hang on exact moments, so a
 * change to a walking speed, typing pace or fade moves the times at which they have to look.
 * Several tests also add rows to the global text table or write progress to the save store before
 * they create what reads them.
 */
#include <gmock/gmock.h>

#include "core/events/prolog_events.h"
#include "core/layers.h"
#include "core/save/gprefs.h"
#include "core/ui/elements.h"
#include "driver/inspect.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "lobby/characters/companion_conversations.h"
#include "lobby/characters/lobby_cast.h"
#include "lobby/characters/ruvizavedu.h"
#include "lobby/characters/task_stories.h"
#include "lobby/characters/tobrin.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_contracts.h"
#include "support/fake_room_host.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

class LobbyCharactersTest : public ModelTest {
protected:
    LobbyCharactersTest() {
        // Cleared so that a conversation which hands the lobby back can be seen to set it.
        lobby.topMenu = false;
        tobrin.SetPlaces({{1.6f, 0}, {1.6f, 1.6f}}, {-0.8f, 0});
    }

    // Goes through the pointer interface and skips the hit test, so it reaches him even where
    // something covers him.
    void TapChef() { static_cast<PointerHandler&>(tobrin).OnPointerDown({}); }
    float DistanceOfChefTo(Vec2 point) { return glm::distance(tobrin.GetObject().Position(), point); }
    static std::string_view ClipOf(const Component& person) {
        return FindInChildren<Animator>(person.GetObject())->CurrentClip();
    }
    static std::string TextOf(const char* label) { return FindByName(label)->Require<Label>().Text(); }
    static void Press(const char* button) {
        // The assertion leaves this helper before a missing button is dereferenced, but the
        // calling test carries on.
        ASSERT_TRUE(FindByName(button)) << button;
        FindByName(button)->Require<Button>().Click();
    }

    /// Presses on to the end of the conversation on show, and gives the initials of its speakers.
    std::string ReadToTheEnd() {
        std::string speakers;
        // Stops when the speaker's name is gone, or after 20 initials so that a conversation which
        // never closes cannot hang the test.
        while (FindByName("SpeakerName") && speakers.size() < 20) {
            speakers += TextOf("SpeakerName").front();
            // The last line offers Done in place of Next.
            Press(FindByName("Next") ? "Next" : "Done");
            RunFor(0.5f);
        }
        return speakers;
    }

    // Declared before the chef, whose creation takes it.
    FakeRoomHost lobby;
    Tobrin& tobrin = Tobrin::Create(Root(), lobby);
};

TEST_F(LobbyCharactersTest, ATapWalksTheChefOneLegAndAnotherStopsHim) {
    // The figures fit a walk of 0.8 units a second from the origin: stopped after one second he
    // stands at 0.8, and the second of waiting does not move him. The third tap resumes the same
    // leg to 1.6, and the fourth starts the next one, upwards, which shows his back.
    TapChef();
    RunFor(1);
    TapChef();
    RunFor(1);
    EXPECT_LT(DistanceOfChefTo({0.8f, 0}), 0.05);
    TapChef();
    RunFor(5);
    EXPECT_LT(DistanceOfChefTo({1.6f, 0}), 0.06);
    EXPECT_EQ(ClipOf(tobrin), "Idle");
    TapChef();
    RunFor(1);
    EXPECT_EQ(tobrin.CurrentView(), Tobrin::View::Back);
    EXPECT_EQ(ClipOf(tobrin), "Walk");
}

TEST_F(LobbyCharactersTest, AStoryWalkReplacesAStrollAndNoTapCancelsIt) {
    int arrivals = 0;
    TapChef();
    // Given while the stroll has just begun, it must take over at once. The 1.6 units take about
    // two seconds, so the tap after one second falls in mid-walk and the arrival is in by 2.2.
    tobrin.MoveAndStopForStory({-1.6f, 0}, [&] { ++arrivals; });
    RunFor(1);
    TapChef();
    RunFor(1.2f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(DistanceOfChefTo({-1.6f, 0}), 0.06);
    EXPECT_EQ(tobrin.CurrentState(), Tobrin::State::Idle);
}

TEST_F(LobbyCharactersTest, WorkClosesAndOpensTheScreenAndThenHeAnswersTapsAgain) {
    int steps = 0;
    GetEvent<PrologNextStepGameEvent>().Subscribe(&runtime, [&] { ++steps; });
    tobrin.MoveToPoint(Tobrin::State::Sweep);
    // He is sweeping by now, and the tap must neither stop nor replace that.
    RunFor(3.5f);
    TapChef();
    EXPECT_EQ(ClipOf(tobrin), "Sweep");
    EXPECT_FALSE(FindByName("Cover"));
    // 8.4 seconds in, the cover is up but the next step is not yet announced; by 11.4 the cover is
    // gone and the step has been announced once.
    RunFor(4.9f);
    EXPECT_TRUE(FindByName("Cover"));
    EXPECT_EQ(steps, 0);
    RunFor(3);
    EXPECT_FALSE(FindByName("Cover"));
    EXPECT_EQ(steps, 1);
    TapChef();
    EXPECT_EQ(tobrin.CurrentState(), Tobrin::State::Walk);
}

TEST_F(LobbyCharactersTest, LinesAreTypedWordByWordWithThePlayersName) {
    // A space belongs to the word after it, "/n" becomes a line break of its own, and the name is
    // put in capitals, accented letters included.
    EXPECT_THAT(WordsToType("Hello /n #USERNAME# !", "ana"), ElementsAre("Hello", "\n", " ANA", " !"));
    EXPECT_THAT(WordsToType("¡#USERNAME#, ven!", "Íñigo"), ElementsAre("¡ÍÑIGO,", " ven!"));
    // The name itself contains the placeholder, which must not be filled in a second time.
    EXPECT_EQ(WithPlayerName("#USERNAME#", "#USERNAME#!"), "#USERNAME#!");
}

TEST_F(LobbyCharactersTest, EveryLineOfDialogueFitsTheBoxInEveryLanguage) {
    StoryPanel& panel = StoryPanel::Create(Root());
    int lines = 0;
    for (const auto& [key, translations] : Global<Localization>().Texts()) {
        // Dialogue is picked out by the form of its key; other texts are not meant for this box.
        if (key.find("_Con") == key.npos && key.find("Conversation_") == key.npos && key != "LobbyMsg") continue;
        for (const std::string& text : translations) {
            // A long name in capitals takes the place of the placeholder, so lines that address
            // the player are measured wide.
            panel.Show(Speaker::Tobrin, WithPlayerName(text, "MAXIMILIANO"));
            for (const driver::ShownText& shown : driver::ShownTexts()) EXPECT_TRUE(shown.fits) << key;
            ++lines;
        }
    }
    // Without a lower bound, a filter that matched nothing would let the test pass.
    EXPECT_GT(lines, 100);
}

TEST_F(LobbyCharactersTest, TheTaskTalkShowsOnlyItsNewestLineAndStartsTheWorkOnce) {
    Global<Localization>().AddTable("test", "key,en,es\nTobrin_a,one two three,x\nRuvizavedu_a,b b,x\nTobrin_b,c d,x");
    auto& story = StoryForRoom::Create(Root());
    int starts = 0;
    story.OnStartWork.Subscribe(&runtime, [&] { ++starts; });
    story.Show({"Tobrin_a", "Ruvizavedu_a", "Tobrin_b"});
    // Two of the three words are typed after 0.75 seconds, and Next waits for the third, which is
    // there by 1.05.
    RunFor(0.75f);
    EXPECT_EQ(TextOf("StoryText"), "one two");
    EXPECT_FALSE(FindByName("Next"));
    RunFor(0.3f);
    Press("Next");
    EXPECT_EQ(TextOf("SpeakerName"), "Ruvizavedu");
    Press("Next");
    RunFor(1);
    EXPECT_EQ(TextOf("StoryText"), "c d");
    // The button can still be found for the second press, so the story itself has to ignore it.
    Press("StartWork");
    Press("StartWork");
    RunFor(1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(FindByName("StoryText"));
}

TEST_F(LobbyCharactersTest, AFewTaskTalksShowTheChefOffDutyFromTheirFirstLineToTheirLast) {
    // The first message alone decides, and it must be one of the chef's: 200 and 291 qualify,
    // while 20 and 2000 do not. An off-duty line in second place changes nothing, and an empty
    // talk has no skin.
    const std::vector<std::pair<std::vector<std::string>, std::string_view>> cases{
        {{"Tobrin_Conversion_200"}, kOffDutySkin},
        {{"Tobrin_Conversion_291", "Ruvizavedu_Conversion_9"}, kOffDutySkin},
        {{"Tobrin_Conversion_20"}, ""},
        {{"Tobrin_Conversion_2000"}, ""},
        {{"Ruvizavedu_Conversion_1", "Tobrin_Conversion_200"}, ""},
        {{}, ""}};
    for (const auto& [messages, skin] : cases) EXPECT_EQ(ChefSkinFor(messages), skin) << messages.size();

    // An off-duty key that the rooms' texts may already hold.
    std::string table = "key,en,es\nRuvizavedu_a,c,x\nTobrin_b,d,x\nTobrin_c,e,x";
    if (!Global<Localization>().HasKey("Tobrin_Conversion_250")) table += "\nTobrin_Conversion_250,a b,x";
    Global<Localization>().AddTable("test", table);
    auto& story = StoryForRoom::Create(Root());
    const auto chefsHat = [] {
        const Object* portrait = FindByName("TobrinPortrait");
        EXPECT_TRUE(portrait);
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing portrait
        // is reported and gives an empty name.
        if (!portrait) return std::string();
        const auto isHat = [](const Object& part) { return part.Name() == "hat"; };
        return std::string(FindObject(portrait, Inactive::Skip, isHat)->Require<SpriteRenderer>().GetSprite().Name());
    };
    // The skin chosen by the first line has to last to the third, whose key alone would not ask
    // for it.
    story.Show({"Tobrin_Conversion_250", "Ruvizavedu_a", "Tobrin_b"});
    RunFor(1.5f);
    EXPECT_EQ(chefsHat(), "staff/tobrin_offduty_hat");
    Press("Next");
    RunFor(0.5f);
    Press("Next");
    RunFor(0.5f);
    EXPECT_EQ(chefsHat(), "staff/tobrin_offduty_hat");
    Press("StartWork");
    RunFor(1);
    // A new talk on the same panel must drop the skin of the one before.
    story.Show({"Tobrin_c", "Ruvizavedu_a"});
    RunFor(0.5f);
    EXPECT_EQ(chefsHat(), "staff/tobrin_hat");
}

TEST_F(LobbyCharactersTest, AfterWorkConversationsHaveTheirSpeakers) {
    std::string table = "key,en,es";
    // Only the lines that the rooms' texts do not hold already.
    for (const int key : {215, 216, 217, 244, 245, 188, 251}) {
        const std::string name = fmt::format("OtherConversation_{}", key);
        if (!Global<Localization>().HasKey(name)) table += fmt::format("\n{},a,a", name);
    }
    Global<Localization>().AddTable("test", table);
    auto& story = StoryAfterWork::Create(Root());
    for (const auto& [id, speakers] : {std::pair{214, "TRT"}, {243, "TR"}, {187, "R"}, {250, "T"}}) {
        story.SetConversationId(id);
        EXPECT_FALSE(story.StoryFinished());
        EXPECT_EQ(ReadToTheEnd(), speakers);
        EXPECT_TRUE(story.StoryFinished());
    }
}

TEST_F(LobbyCharactersTest, EmmasConversationResumesAndEndsFromAnyStoredNumber) {
    const std::tuple<int, const char*, int> kCases[] = {{0, "TETETT", 8}, {-3, "TETETT", 8}, {3, "ETT", 8},
                                                        {6, "ET", 11},    {7, "ET", 11},     {8, "ET", 11},
                                                        {9, "T", 11},     {10, "", 11},      {99, "", 11}};
    for (const auto& [stored, speakers, storedAfter] : kCases) {
        GPrefs::SetInt("_converssionNumber", stored);
        lobby.topMenu = false;
        // The reference turns false when the conversation removes itself, which it must do even
        // with no line to say.
        const Ref talk = Root().AddChild("Talk").Add<TobrinAndEmmaConversation>(lobby);
        EXPECT_EQ(ReadToTheEnd(), speakers) << stored;
        Frames();
        EXPECT_EQ(GPrefs::GetInt("_converssionNumber"), storedAfter) << stored;
        EXPECT_TRUE(lobby.topMenu && !talk) << stored;
    }
}

TEST_F(LobbyCharactersTest, RuvizaveduArrivesBehindTheClosedScreenAndTheLobbyIsGivenBack) {
    Ruvizavedu& ruvizavedu = Ruvizavedu::Create(Root());
    EXPECT_FALSE(ruvizavedu.IsActiveAndEnabled());
    const ArrivalPoints points{{0.9f, 0}, {5, 5}, {4, 4}, {7, 7}, {8, 8}};
    Root().AddChild("Talk").Add<TobrinAndRuvizavedu>(lobby, tobrin, ruvizavedu, points);
    // The first two lines lead to the closed screen. At 4.8 seconds the people have been moved but
    // control is still withheld, and the remaining eleven lines follow once it opens.
    Press("Next");
    Press("Next");
    RunFor(4.8f);
    EXPECT_FALSE(FindByName("StoryText") || lobby.canControl);
    EXPECT_TRUE(ruvizavedu.IsActiveAndEnabled());
    EXPECT_EQ(tobrin.GetObject().Position(), points.tobrinPos);
    RunFor(0.6f);
    EXPECT_EQ(ReadToTheEnd(), "TRRRTTRRTTR");
    EXPECT_TRUE(lobby.topMenu && lobby.canControl);
    EXPECT_EQ(lobby.camera, Vec2(-13, 8));
    EXPECT_EQ(ruvizavedu.GetObject().Position(), points.ruvizaveduPosinRoom2);
}

TEST_F(LobbyCharactersTest, RuvizaveduKeepsOneIdleLoopHoweverOftenTheLobbyIsRestored) {
    // Marks the third task of room R2 as done before she is created.
    GPrefs::SetInt("R2_T3", 1);
    Ruvizavedu& ruvizavedu = Ruvizavedu::Create(Root());
    RunFor(10);
    // If the restore began a second loop beside the first, the two would change clips at different
    // times, and the looks at 21, 41 and 52 seconds could not all agree.
    ruvizavedu.LobbyRestored();
    RunFor(11);
    EXPECT_NE(ClipOf(ruvizavedu), "Idle");
    RunFor(20);
    EXPECT_EQ(ClipOf(ruvizavedu), "Idle");
    RunFor(11);
    EXPECT_EQ(ClipOf(ruvizavedu), "Idle");
}

TEST_F(LobbyCharactersTest, TheCastRefusesAPersonOrPoseThatItDoesNotKnow) {
    ReferenceHolder& holder = Root().AddChild("Lobby").Add<ReferenceHolder>();
    ReferenceHolder::Parts parts{.world = Root().AddChild("World")};
    AddCast(holder, parts, ui::MakeCanvas(Root(), "Stories", layer::kTopPanel, 0));
    IRoomCast& cast = *parts.cast;
    Object& post = Root().AddChild("Post");
    // Each call pairs a known person with a way of placing, a pose or a conversation that is not
    // theirs, or names someone unknown.
    const std::function<void()> mistakes[] = {
        [&] { cast.Place(cast_id::kEmma, Vec2{}); },    [&] { cast.Place(cast_id::kChef, post); },
        [&] { cast.ShowPose(cast_id::kChef, "wave"); }, [&] { cast.ShowPose(cast_id::kRuvizavedu, "Applause"); },
        [&] { cast.ShowPose(cast_id::kEmma, "idle"); }, [&] { cast.StartConversation(cast_id::kChef); },
        [&] { cast.StartConversation("Mike"); },
    };
    for (const auto& mistake : mistakes) EXPECT_THROW(mistake(), std::invalid_argument);
    // The refusal has to come before anything is attached to the post.
    EXPECT_EQ(post.ChildCount(), 0u);
}

}  // namespace
}  // namespace vantorel
