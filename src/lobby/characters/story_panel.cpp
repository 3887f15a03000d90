/*
 * Builds the speech box and runs it line by line. Say cuts a translated line into words and Show
 * takes a finished text; both pass through Begin, which stops the old typing, opens the box if it
 * is closed and gives the speaker the floor. Type then adds the words one by one, while a tap
 * outside the button ends in FinishTyping, which sets the whole line. The flag isOpen turns false
 * as soon as Close begins, so a panel that is still sliding away ignores taps and can be opened
 * again.
 */
#include "lobby/characters/story_panel.h"

#include <fmt/format.h>

#include "core/services/account/player_name.h"
#include "core/sound/sound_manager.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr Vec2 kBoxSize{1100, 270};
constexpr float kBoxLift = 56;
constexpr Vec2 kPortraitPlace{748, -28};
constexpr float kPortraitScale = 1.5f;
constexpr float kPlateScale = 0.66f;
constexpr float kEntranceDrop = 700;
constexpr float kEntranceSeconds = 0.35f;
constexpr TextStyle kLineStyle{.size = 44,
                               .weight = FontWeight::Bold,
                               .color = ui::kInk,
                               .align = TextAlign::Left,
                               .verticalAlign = VerticalAlign::Top,
                               .balance = false};
/// In the order of Speaker.
constexpr std::array kNameTints{ui::Tint::Red, ui::Tint::Purple, ui::Tint::Blue, ui::Tint::Green, ui::Tint::Gold};

/// Of the ASCII and Latin-1 letters in a UTF-8 text.
std::string UpperCase(std::string_view text) {
    // In UTF-8 the small Latin-1 letters are C3 followed by A0 to BE, and their capitals lie 32
    // lower: é is C3 A9 and É is C3 89. The division sign sits among them but is no letter. The
    // byte BF, ÿ, is left out because its capital is not in Latin-1.
    constexpr unsigned char kLatin1Lead = 0xC3, kFirstSmall = 0xA0, kLastSmall = 0xBE, kDivision = 0xB7;
    std::string upper;
    unsigned char before = 0;
    for (const unsigned char byte : text) {
        const bool isAccented = before == kLatin1Lead && byte >= kFirstSmall && byte <= kLastSmall && byte != kDivision;
        upper += static_cast<char>(isAccented || (byte >= 'a' && byte <= 'z') ? byte - ('a' - 'A') : byte);
        before = byte;
    }
    return upper;
}

/// -1 on the left, 1 on the right.
float DirectionOf(size_t side) {
    return side == 0 ? -1 : 1;
}

void Dismiss(Ref<SpeakerPortrait>& portrait) {
    if (portrait) portrait->GetObject().Destroy();
    portrait = nullptr;
}

}  // namespace

std::string WithPlayerName(std::string text, std::string_view playerName) {
    constexpr std::string_view kMark = "#USERNAME#";
    // The search goes on behind the inserted name. A name that itself contained the mark would
    // otherwise be replaced without end.
    for (size_t at = text.find(kMark); at != text.npos; at = text.find(kMark, at + playerName.size())) {
        text.replace(at, kMark.size(), playerName);
    }
    return text;
}

std::vector<std::string> WordsToType(std::string_view line, std::string_view playerName) {
    std::vector<std::string> words;
    for (const std::string& word : Split(line, " ")) {
        // The space leads the word, so the pieces can simply be joined: "Hi #USERNAME# there" for
        // Ana gives "Hi", " ANA" and " there".
        const std::string space = words.empty() ? "" : " ";
        words.push_back(word == "/n" ? "\n" : space + WithPlayerName(word, UpperCase(playerName)));
    }
    return words;
}

StoryPanel& StoryPanel::Create(Object& parent, int layer) {
    return Build(parent, "StoryPanel",
                 [layer](Object& root) {
                     root.SetActive(false);
                     root.Add<StoryPanel>().Wire(root, layer);
                 })
        .Require<StoryPanel>();
}

void StoryPanel::Wire(Object& root, int layer) {
    Object& canvas = ui::MakeCanvas(root, "Canvas", layer);
    ui::Shade(canvas, kClear).Add<Button>().clicked.Subscribe(this, [this] {
        // The shade also takes taps when the line is complete; those make no sound.
        if (typeSequence.IsRunning()) ui::PlayClick();
        FinishTyping();
    });
    Object& stage = ui::Box(canvas, "Stage", {.anchor = anchor::kBottom});
    for (size_t side = 0; side < sides.size(); ++side) {
        sides[side] = stage.AddChild("Side", {DirectionOf(side) * kPortraitPlace.x, kPortraitPlace.y});
        // The two sides mirror each other: x is scaled by 1.5 on the left and by -1.5 on the
        // right.
        sides[side]->SetScale({-DirectionOf(side) * kPortraitScale, kPortraitScale});
    }

    Object& box = ui::Panel(stage, "Box", "ui/bubble", {.at = {0, kBoxLift + kBoxSize.y / 2}, .size = kBoxSize});
    tail = ui::Icon(box, "ui/bubble_tail").GetObject();
    storyText = ui::Value(box, "StoryText", kLineStyle, {.at = {0, 2}, .size = kBoxSize - Vec2(110, 100)});
    Object& plate = ui::Panel(box, "NamePlate", ui::Tinted("ribbon", ui::Tint::Red), {.size = {640, 150}});
    plate.SetScale(kPlateScale);
    speakerName = ui::Value(plate, "SpeakerName", ui::kTitle, {.at = {0, 14}, .size = {400, 84}});

    constexpr ui::Place kCorner{.anchor = anchor::kBottomRight, .at = {-36, -44}, .size = {250, 100}};
    constexpr ui::Place kWideCorner{.anchor = kCorner.anchor, .at = kCorner.at, .size = {380, 100}};
    // The three buttons may share a corner because SetButton shows at most one of them.
    buttons = {ui::TextButton(box, "Next", "story_next", ui::Tint::Blue, kCorner),
               ui::TextButton(box, "StartWork", "story_start_work", ui::Tint::Green, kWideCorner),
               ui::TextButton(box, "Done", "story_done", ui::Tint::Green, kCorner)};
    for (const auto& button : buttons) {
        button->OnTap(this, [this] {
            // While the box slides away its button can still be tapped, and a conversation must
            // not move on from that.
            if (isOpen) pressed.Publish();
        });
    }
    SetButton(StoryButton::Next);
    anim = root.Add<Animator>("story_panel");
    // Runs on unscaled time, as does the portraits' entrance, so a slowed or stopped game clock
    // does not hold it up.
    anim->SetUnscaled(true);
}

void StoryPanel::SetButton(StoryButton kind) {
    // Buttons are found by object name, so the names given in Wire must match the enum. None
    // matches no button and hides them all.
    for (const auto& button : buttons) button->GetObject().SetActive(button->GetObject().Name() == EnumName(kind));
}

void StoryPanel::Say(Speaker speaker, std::string_view key, TypingPace pace) {
    std::vector<std::string> words = WordsToType(Translate(key), PlayerName::ToShow());
    // Joined from the same pieces that are typed, so finishing early gives the same text as
    // waiting.
    Begin(speaker, fmt::format("{}", fmt::join(words, "")));
    typeSequence = Type(std::move(words), pace);
}

void StoryPanel::Show(Speaker speaker, std::string text) {
    Begin(speaker, std::move(text));
    FinishTyping();
}

void StoryPanel::Begin(Speaker speaker, std::string text) {
    // A routine left running would add its remaining words to the new line.
    typeSequence.Stop();
    // Set before GiveTheFloor, which reads the speaker's mood from it.
    line = std::move(text);
    storyText->SetText("");
    GetObject().SetActive(true);
    // True when the box was closed or still closing; the portraits of the last talk go then, not
    // between lines.
    if (!std::exchange(isOpen, true)) {
        anim->Play("Story");
        for (auto& portrait : portraits) Dismiss(portrait);
    }
    GiveTheFloor(speaker);
    SoundManager::PlaySFXSound("Voice" + EnumName(speaker));
}

void StoryPanel::GiveTheFloor(Speaker speaker) {
    // Everybody but the chef shares the right side, so a second guest replaces the first.
    speakingSide = speaker == Speaker::Tobrin ? 0 : 1;
    Ref<SpeakerPortrait>& portrait = portraits[speakingSide];
    const std::string_view skin = speaker == Speaker::Tobrin ? std::string_view(chefSkin) : "";
    // A changed skin also needs a new portrait, which is why SetChefSkin shows from the chef's
    // next line on.
    if (!portrait || portrait->Who() != speaker || portrait->Skin() != skin) {
        Dismiss(portrait);
        portrait = SpeakerPortrait::Create(sides[speakingSide], speaker, skin);
        // The parent is scaled by 1.5, so about -467 here is a drop of 700 on the stage.
        portrait->GetObject().SetPosition({0, -kEntranceDrop / kPortraitScale});
        TweenPositionY(portrait->GetObject(), 0, kEntranceSeconds, Ease::OutCubic).SetUnscaled();
    }
    portrait->SetDimmed(false);
    portrait->Show(MoodOf(line), true);
    if (const auto& listener = portraits[1 - speakingSide]) {
        listener->SetDimmed(true);
        listener->Show(Mood::Calm, false);
    }

    const float direction = DirectionOf(speakingSide);
    // With a box 1100 wide, the tail sits at -566 for the chef and at 566 for the others.
    tail->SetPosition({direction * (kBoxSize.x / 2 + 16), 40});
    tail->SetRotation(direction * 90);
    speakerName->SetKey("speaker_" + EnumName(speaker));
    Object& plate = *speakerName->GetObject().Parent();
    plate.SetPosition({direction * (kBoxSize.x / 2 - 240), kBoxSize.y / 2 + 6});
    plate.Require<Image>().SetSprite(ui::Tinted("ribbon", kNameTints.at(static_cast<size_t>(speaker))));
}

Routine StoryPanel::Type(std::vector<std::string> words, TypingPace pace) {
    float pause = pace.firstTimeGap;
    for (const std::string& word : words) {
        // The exchange yields the first gap once and the pause between words from then on. At the
        // default pace ten words take about three seconds.
        co_await Seconds(std::exchange(pause, pace.letterPause));
        storyText->SetText(storyText->Text() + word);
    }
    Portrait().Show(MoodOf(line), false);
}

void StoryPanel::FinishTyping() {
    if (!isOpen) return;
    typeSequence.Stop();
    storyText->SetText(line);
    Portrait().Show(MoodOf(line), false);
}

Task<> StoryPanel::Close() {
    // A second call returns at once, without waiting for the slide that the first one started.
    if (!std::exchange(isOpen, false)) co_return;
    chefSkin.clear();
    typeSequence.Stop();
    anim->Play("StoryReverse");
    // Besides the end of the animation, a new line or a disabled panel ends the wait.
    co_await Until([this] { return isOpen || !anim->IsPlaying() || !IsActiveAndEnabled(); });
    // If Say reopened the box during the slide, it must stay on.
    if (!isOpen) GetObject().SetActive(false);
}

}  // namespace vantorel
