/*
 * Shows two saves side by side until the player keeps one, then plays a progress picture and hands
 * over to the main menu. ShowDataSyncCanvas builds a card for each save, and a tap on a card's
 * button completes `choice`, which the caller awaits through Choice(). The caller then starts the
 * real work and passes it to Close, which reads the same choice to know which way the picture
 * flows. Close destroys the screen's object at its end, so the screen must not be used after that.
 */
#include "core/services/cloud/data_sync_canvas.h"

#include "core/motion/pops.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/save/save_keys.h"
#include "core/scenes/scene_management.h"
#include "core/sound/sound_manager.h"
#include "core/text/parse.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr Vec2 kCardSize{620, 640};
constexpr float kProgressSeconds = 4.2f;
constexpr float kDoneSeconds = 0.8f;
/// How far the cloud and the phone stand from the middle of the progress picture.
constexpr float kReach = 340;
constexpr float kHopSeconds = 1.2f;

struct Amount {
    const char* name;
    const char* icon;
    const char* key;
};

constexpr Amount kAmounts[] = {{"Coins", "ui/coin", SaveKeys::Coin},
                               {"Gems", "ui/gem", SaveKeys::TotalGems},
                               {"Stars", "ui/star", SaveKeys::Star}};

// Both the number on a card and the comparison that highlights it come from here, so the two
// cannot disagree.
int LevelsWon(const JsonNode& save) {
    return ToInt(save.TextOf(SaveKeys::TotalLevelNumberPlayed));
}

Sprite PictureOf(SaveSide side) {
    return side == SaveSide::Server ? "account/cloud" : "account/phone";
}

/// The wallet's things hop over from the save that is kept to the one that is replaced.
Object& AddTransfer(Object& stage, SaveSide from) {
    Object& flock = ui::Box(stage, "Transfer");
    const float start = from == SaveSide::Server ? -kReach : kReach;
    float delay = 0;
    for (const Amount& amount : kAmounts) {
        Object& icon = ui::Icon(flock, amount.icon, {.at = {start, 0}, .size = {88, 88}}).GetObject();
        // The arc of one hop, with `share` going from 0 to 1. From the server, start is -340: at 0
        // the icon is at (-340, 0), at 0.5 at (0, 140), the top, and at 1 at (340, 0). `start` is
        // captured by value because the tween goes on calling this after the function has
        // returned.
        const auto hop = [&icon, start](float share) {
            icon.SetPosition({start * (1 - 2 * share), 560 * share * (1 - share)});
        };
        TweenValue(icon, 0, 1, kHopSeconds, hop, Ease::Linear)
            .SetDelay(delay)
            .SetLoops(kForever, LoopType::Restart)
            .SetUnscaled();
        // With three amounts the icons set off at 0, 0.4 and 0.8 seconds, a third of a hop apart,
        // so they form a stream and not a clump.
        delay += kHopSeconds / std::size(kAmounts);
    }
    ui::Icon(stage, PictureOf(SaveSide::Server), {.at = {-kReach, 0}, .size = {340, 260}});
    ui::Icon(stage, PictureOf(SaveSide::Device), {.at = {kReach, 0}, .size = {340, 260}});
    // Only the icons are under the flock. Hiding it ends the transfer while the cloud and the
    // phone, which belong to the stage, stay in view.
    return flock;
}

}  // namespace

DataSyncCanvas& DataSyncCanvas::ShowDataSyncCanvas(const JsonNode& serverCopy) {
    // The screen hangs under the persistent object because Close reopens the main menu while the
    // screen is still up, and needs it afterwards.
    Object& root = Scenes().Persistent().AddChild("DataSyncCanvas");
    root.SetSorting(layer::kLoading, -1);
    DataSyncCanvas& screen = root.Add<DataSyncCanvas>();
    screen.frame = ui::DialogFrame::Make(root, {.title = "sync_title", .size = {1400, 0}, .closeButton = false});
    screen.question = ui::Column(screen.frame->body, 16);
    ui::Text(screen.question, "sync_question", ui::kBody, {.size = {1260, 104}});
    Object& row = ui::Row(screen.question);
    // Each card gets the other save too, only to compare the levels won; the second call swaps the
    // two.
    screen.AddSave(row, SaveSide::Server, serverCopy, GPrefs::AllGameData());
    screen.AddSave(row, SaveSide::Device, GPrefs::AllGameData(), serverCopy);
    screen.frame->FitHeightTo(screen.question);
    screen.frame->Appear();
    return screen;
}

void DataSyncCanvas::AddSave(Object& row, SaveSide side, const JsonNode& save, const JsonNode& other) {
    const bool isServer = side == SaveSide::Server;
    // The comparison is strict, so a tie highlights neither card. With 12 levels on the server and
    // 9 here, the server's card gets the selected panel and the green button, the device's the
    // plain panel and the blue one.
    const bool isAhead = LevelsWon(save) > LevelsWon(other);
    Object& card =
        ui::Panel(row, isServer ? "Server" : "Device", isAhead ? "ui/card_selected" : "ui/card", {.size = kCardSize});
    ui::Text(card, isServer ? "sync_server" : "sync_device", ui::Sized(ui::kHeading, 46),
             {.anchor = anchor::kTop, .at = {0, -30}, .size = {560, 70}});
    ui::Icon(card, PictureOf(side), {.at = {-150, 110}, .size = {240, 190}});
    ui::Value(card, "Levels", ui::Sized(ui::kNumber, 84), {.at = {-150, -32}, .size = {240, 100}})
        .SetText(std::to_string(LevelsWon(save)));
    ui::Text(card, "levels_won", ui::kNote, {.at = {-150, -100}, .size = {260, 46}});

    Object& wallet = ui::Column(card, 20, {.at = {140, 36}});
    for (const Amount& amount : kAmounts) {
        ui::Counter(wallet, amount.name, amount.icon, {.size = {270, 88}})
            .value.SetText(std::to_string(ToInt(save.TextOf(amount.key))));
    }
    // The tap only reports the side. Storing, uploading and closing are left to whoever awaits the
    // choice.
    ui::TextButton(card, "Keep", "sync_keep", isAhead ? ui::Tint::Green : ui::Tint::Blue,
                   {.anchor = anchor::kBottom, .at = {0, 40}, .size = {480, 124}})
        .OnTap(this, [this, side] { choice.Complete(side); });
}

// Call this only after Choice() has completed, as its result is read here without waiting.
Task<> DataSyncCanvas::Close(Task<> work) {
    question->SetActive(false);
    co_await ShowProgress(Choice().Result());
    // The bar runs on a timer and does not measure `work`. The picture takes about 5 seconds (4.2
    // and 0.8); work that lasts longer keeps the finished picture on screen, and the menu is not
    // reopened before both have ended.
    co_await Until([&work] { return !work.IsRunning(); });
    co_await Global<SceneManagement>().ReopenMainMenu();
    GetObject().Destroy();
}

Task<> DataSyncCanvas::ShowProgress(SaveSide side) {
    Object& column = ui::Column(frame->body, 20);
    Object& stage = ui::Box(column, "Stage", {.size = {1100, 380}});
    Object& transfer = AddTransfer(stage, side);
    Label& txtPercentage = ui::Value(column, "Percent", ui::kHeading, {.size = {1100, 80}});
    ui::Bar& progressBar = ui::ProgressBar(column, "Bar", ui::Tint::Green, {.size = {1000, 64}});
    frame->FitHeightTo(column);

    // The percentage is cut, not rounded: a share of 0.999 shows 99, and 100 appears only when the
    // bar is full.
    const auto show = [&txtPercentage, &progressBar](float share) {
        progressBar.SetShare(share);
        txtPercentage.SetKey("sync_progress", static_cast<int>(share * 100));
    };
    show(0);
    const Tween filling = TweenValue(*this, 0, 1, kProgressSeconds, show, Ease::InOutSine).SetUnscaled();
    co_await filling;

    transfer.SetActive(false);
    txtPercentage.SetKey("sync_done");
    SoundManager::PlaySFXSound(AllAudioType::ShineEffect);
    Object& mark = ui::Icon(stage, "ui/check_round", {.size = {190, 190}}).GetObject();
    PopIn(mark, kDoneSeconds / 2).SetUnscaled();
    // The mark pops in during the first 0.4 seconds, which leaves as long again to see it at rest.
    co_await RealSeconds(kDoneSeconds);
}

}  // namespace vantorel
