/*
 * Runs the talks before and after a room task, each on a StoryPanel of its own whose button moves
 * to the next line. StoryForRoom is given its text keys and publishes OnStartWork at the end.
 * StoryAfterWork derives speakers and keys from a conversation id and raises a flag that its
 * caller waits for.
 */
#include "lobby/characters/task_stories.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

constexpr TypingPace kLaterLines{0.1f, 0.1f};
constexpr float kNextButtonDelay = 1;

// These tables hold conversation ids. AfterWorkSpeakers looks them up, and an id found in none of
// its cases leaves the chef alone with one line.
constexpr std::array kTobrinThenRuvizavedu{19,  21,  32,  38,  51,  53,  65,  69,  76,  82,  85,  91,  93,  103, 110,
                                           113, 115, 117, 120, 135, 146, 149, 156, 158, 160, 162, 164, 166, 168, 170,
                                           172, 176, 181, 183, 193, 202, 207, 210, 218, 220, 222, 225, 232, 239, 243};
constexpr std::array kRuvizaveduAlone{57,  58,  59,  60,  63,  64,  67,  68,  71,  72,  78,  80,  87,  89,  90,
                                      95,  96,  97,  98,  99,  100, 101, 102, 124, 128, 129, 131, 132, 133, 137,
                                      138, 139, 141, 144, 151, 153, 154, 174, 175, 178, 179, 180, 185, 186, 187};
constexpr std::array kTobrinHasTheLastWord{214, 229, 236};
constexpr int kWithCharlee = 27;
/// The task talks that begin with the chef off duty.
constexpr std::array<std::string_view, 9> kOffDutyOpenings{
    "Tobrin_Conversion_200", "Tobrin_Conversion_250", "Tobrin_Conversion_257",
    "Tobrin_Conversion_276", "Tobrin_Conversion_280", "Tobrin_Conversion_281",
    "Tobrin_Conversion_282", "Tobrin_Conversion_283", "Tobrin_Conversion_291"};
constexpr int kWithMike = 44;

}  // namespace

std::string_view ChefSkinFor(const std::vector<std::string>& messages) {
    // Only the first message decides, and the count serves as a yes or no.
    const bool offDuty = !messages.empty() && std::ranges::count(kOffDutyOpenings, messages.front());
    return offDuty ? kOffDutySkin : "";
}

StoryForRoom& StoryForRoom::Create(Object& parent) {
    auto& story = parent.AddChild("StoryForRoom").Add<StoryForRoom>();
    story.panel = StoryPanel::Create(story.GetObject());
    story.panel->pressed.Subscribe(&story, &StoryForRoom::DisplayNextStory);
    return story;
}

void StoryForRoom::Show(std::vector<std::string> messages) {
    lines = std::move(messages);
    current = 0;
    // With nothing to say the box stays closed and work starts at once.
    if (lines.empty()) return OnStartWork.Publish();
    // Comes before Say, which picks the chef's portrait by this skin. Closing the panel clears it,
    // so it is set for each talk.
    panel->SetChefSkin(ChefSkinFor(lines));
    Say({});
    if (lines.size() == 1) return;
    // The first of several lines hides its button for a second. Since the player cannot move on
    // meanwhile, Next is still the right button when it returns. A single line keeps its StartWork
    // button from the beginning.
    panel->SetButton(StoryButton::None);
    After(this, kNextButtonDelay, [this] { panel->SetButton(StoryButton::Next); });
}

void StoryForRoom::Say(TypingPace pace) {
    const std::string& key = lines[current];
    // The speaker follows from the start of the key; other keys belong to the chef.
    panel->Say(key.starts_with("Ruvizavedu") ? Speaker::Ruvizavedu : Speaker::Tobrin, key, pace);
    panel->SetButton(current + 1 < lines.size() ? StoryButton::Next : StoryButton::StartWork);
}

void StoryForRoom::DisplayNextStory() {
    if (++current < lines.size()) return Say(kLaterLines);
    // Not awaited, so work starts while the box is still sliding away.
    panel->Close();
    OnStartWork.Publish();
}

std::vector<Speaker> AfterWorkSpeakers(int conversationId) {
    using enum Speaker;
    if (conversationId == kWithCharlee) return {Charlee, Tobrin, Ruvizavedu};
    if (conversationId == kWithMike) return {Mike, Tobrin, Mike, Tobrin};
    if (std::ranges::count(kTobrinHasTheLastWord, conversationId)) return {Tobrin, Ruvizavedu, Tobrin};
    if (std::ranges::count(kTobrinThenRuvizavedu, conversationId)) return {Tobrin, Ruvizavedu};
    if (std::ranges::count(kRuvizaveduAlone, conversationId)) return {Ruvizavedu};
    return {Tobrin};
}

StoryAfterWork& StoryAfterWork::Create(Object& parent) {
    auto& story = parent.AddChild("StoryAfterWork").Add<StoryAfterWork>();
    story.panel = StoryPanel::Create(story.GetObject());
    story.panel->pressed.Subscribe(&story, &StoryAfterWork::DisplayNextStory);
    return story;
}

void StoryAfterWork::SetConversationId(int conversationId) {
    firstId = conversationId;
    // The list has at least one speaker, so Say can read the first entry.
    speakers = AfterWorkSpeakers(conversationId);
    current = 0;
    // Lowered before the first line, because the flag may still be up from the last conversation.
    finished = false;
    Say();
}

void StoryAfterWork::Say() {
    // Keys count from the id plus one: id 27 has three speakers and uses OtherConversation_28, 29
    // and 30.
    panel->Say(speakers[current], fmt::format("OtherConversation_{}", firstId + current + 1));
    panel->SetButton(current + 1 < speakers.size() ? StoryButton::Next : StoryButton::Done);
}

void StoryAfterWork::DisplayNextStory() {
    if (++current < speakers.size()) {
        Log("storyafterwork = {}  storycounter = {}", firstId + current, speakers.size() - current - 1);
        return Say();
    }
    Log("DestroyStoryAfterWork Called");
    // The waiting caller may go on from here, without the panel's slide having ended.
    finished = true;
    panel->Close();
}

}  // namespace vantorel
