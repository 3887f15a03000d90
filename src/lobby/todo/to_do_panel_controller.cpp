/*
 * Lays out the active room's open tasks and plays the payment for the one chosen. A tap on a
 * slot's button leads to GoToDoTaskPanel, which either opens the dialog about missing stars or
 * blocks input and starts DoTask. That routine flies the stars, counts the shown total down,
 * closes the tablet and hands the task to the lobby for its conversation. The paying flag marks
 * the time during which input is blocked, and OnDisable uses it to undo a payment that was cut
 * short.
 */
#include "lobby/todo/to_do_panel_controller.h"

#include <algorithm>

#include "core/analytics/analytics_events.h"
#include "core/model/app_model.h"
#include "core/motion/prize_animation.h"
#include "core/motion/scale_effects.h"
#include "core/popups/open_popup.h"
#include "core/services/milestone_events.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_controllers.h"
#include "core/wallet/wallet.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/tablet/free_star_offer.h"
#include "lobby/tablet/tablet_menu.h"
#include "lobby/tablet/tablet_panels.h"
#include "lobby/todo/no_stars_enough_ui.h"
#include "lobby/todo/open_tasks.h"
#include "lobby/top_menu/top_menu.h"

namespace vantorel {
namespace {

constexpr float kHeaderHeight = 136;
constexpr float kSlotGap = 8;
constexpr float kTallestSlot = 240;
constexpr float kLeastSketchHeight = 120;
constexpr Vec2 kPayButtonSize{220, 112};

constexpr float kShimmerDelay = 0.5f;
constexpr float kStarFlightSeconds = 3;
constexpr float kStarInterval = 0.15f;
constexpr float kCountDownSeconds = 1;
constexpr float kLandingSeconds = 2;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.4f;
constexpr float kPaidSeconds = 1;

Label& StarCounter() {
    return TopMenu::instance()->StarCounter();
}

void FlyStarTo(const Object& target) {
    const Vec2 start = StarCounter().GetObject().WorldPosition();
    // The flight bends through a point 560 to the left of the counter and 260 below it, turned
    // from interface pixels into world units.
    const Vec2 middle = start - Vec2{560, 260} / kPixelsPerUnit * Camera::Main().UiScale();
    PrizeAnimation::Create("Stars", start)
        .Play(start, middle, target.WorldPosition(), nullptr, 0, 0, kStarFlightSeconds);
}

/// Puts what it cost in the button's place.
void ShowPaid(Object& payButton, int stars) {
    payButton.SetActive(false);
    // The row goes beside the button and not into it, because a child of an inactive object would
    // be hidden too.
    Object& paid = ui::Row(*payButton.Parent(), 8, {.anchor = anchor::kRight, .at = {-48, 6}});
    paid.SetName("Paid");
    ui::Value(paid, "Stars", ui::Sized(ui::kNumber, 64), {.size = {84, 90}}).SetText(fmt::format("-{}", stars));
    ui::Icon(paid, "ui/star", {.size = {84, 84}});
    paid.Add<ScaleInOut>();
}

}  // namespace

ToDoPanelController::ToDoPanelController(TabletMenu& tabletMenu) : tabletMenu(tabletMenu) {}

void ToDoPanelController::Awake() {
    // The room is used unchecked because FillPanel adds this component only when OpenTasks has
    // found a task, which takes an active room.
    const RoomController& room = ReferenceHolder::instance()->ActiveRoom();
    const std::vector<RoomTask> tasks = OpenTasks();
    AddHeader(room);

    const float listHeight = GetObject().LocalRect().Size().y - kHeaderHeight;
    // The slots share the height up to a limit: in a list 744 high, four tasks get 744 / 4 - 8 =
    // 178 each, while two would get 364 and are held to 240.
    const float slotHeight = std::min(kTallestSlot, listHeight / static_cast<float>(tasks.size()) - kSlotGap);
    Object& list = ui::Column(GetObject(), kSlotGap, {.anchor = anchor::kTop, .at = {0, -kHeaderHeight}});
    for (const RoomTask& task : tasks) AddSlot(list, room, task, slotHeight);
    ShimmerWave wave{.startDelay = kShimmerDelay};
    // This needs the slots to be filled, and the shimmers join the wave in the slots' order.
    for (const Slot& slot : slots) wave.shimmers.emplace_back(slot.payButton->Find("Face")->Add<ShimmerVFX>());
    list.Add<ShimmerTabletMenuController>(wave);

    // Only the limit on slot height leaves much room: two slots of 240 in a list of 744 leave 744
    // - 2 * 248 = 248 for the sketch, and four of 178 leave nothing.
    const float spareHeight = listHeight - static_cast<float>(tasks.size()) * (slotHeight + kSlotGap);
    if (spareHeight < kLeastSketchHeight) return;
    ui::Icon(GetObject(), "lobby/tools_sketch", {.anchor = anchor::kBottom, .size = {0, spareHeight * 0.85f}});
}

void ToDoPanelController::AddHeader(const RoomController& room) {
    int done = 0;
    int total = 0;
    // Progress covers all the room's groups, not just the open one that the slots show. Each
    // completed task adds 1, as true converts to 1.
    for (const auto& [group, tasks] : room.Tasks()) {
        for (const RoomTask& task : tasks) done += room.IsTaskCompleted(task.taskNumber);
        total += static_cast<int>(tasks.size());
    }
    AddPanelTitle(GetObject(), "room_" + room.PrefsRoomPrefix(), 560);
    ui::Bar& bar = ui::ProgressBar(GetObject(), "RoomProgress", ui::Tint::Green,
                                   {.anchor = anchor::kTopLeft, .at = {8, -70}, .size = {560, 52}});
    bar.SetShare(static_cast<float>(done) / static_cast<float>(total));
    ui::AddCount(bar, done, total);
    ui::Box(GetObject(), "FreeStar", {.anchor = anchor::kTopRight, .size = FreeStarOffer::kSize})
        .Add<FreeStarOffer>(!HasLateRoomLayout(room.PrefsRoomPrefix()));
}

void ToDoPanelController::AddSlot(Object& list, const RoomController& room, const RoomTask& task, float height) {
    // The number is taken before the slot is stored, so it starts at 1. It names the slot, and
    // GoToDoTaskPanel turns it back into an index.
    const int number = static_cast<int>(slots.size()) + 1;
    const float width = GetObject().LocalRect().Size().x;
    Object& slot = ui::Panel(list, fmt::format("Task{}", number), "ui/card", {.size = {width, height}});
    const float side = height - 40;
    Object& tile =
        ui::Panel(slot, "Picture", "lobby/task_tile", {.anchor = anchor::kLeft, .at = {16, 6}, .size = Vec2{side}});
    ui::Icon(tile, room.GetTaskIcon(task.taskNumber), {.at = {0, 4}, .size = Vec2{side - 28}});

    const std::string key = fmt::format("{}_T{}", room.PrefsRoomPrefix(), task.taskNumber);
    const float left = side + 40;
    const float textWidth = width - left - kPayButtonSize.x - 44;
    // The note shrinks with the slot and the heading moves down with it: a height of 178 gives a
    // note of 74 and a heading at 43, while 240 gives 84 and 48.
    const float noteHeight = std::min(84.f, height - 104);
    ui::Text(slot, "H_" + key, ui::Aligned(ui::Sized(ui::kHeading, 42), TextAlign::Left),
             {.anchor = anchor::kLeft, .at = {left, noteHeight / 2 + 6}, .size = {textWidth, 56}});
    ui::Text(slot, "D_" + key, ui::Aligned(ui::Sized(ui::kNote, 30), TextAlign::Left),
             {.anchor = anchor::kLeft, .at = {left, -20}, .size = {textWidth, noteHeight}});

    auto& pay = ui::PriceButton(slot, "Do", "ui/star", task.starRequire,
                                {.anchor = anchor::kRight, .at = {-24, 2}, .size = kPayButtonSize});
    pay.Caption().SetStyle(ui::Sized(ui::kCaption, 58));
    pay.OnTap(this, [this, number] { GoToDoTaskPanel(number); });
    // Grey only marks a task as too dear; the button still takes taps, which then explain what is
    // lacking. The cost is copied because the task belongs to a list that ends with Awake.
    Global<AppModel>().Stats.Stars.Subscribe(this, [&pay, cost = task.starRequire](int stars) {
        pay.SetFrame(ui::Tinted("button", stars < cost ? ui::Tint::Grey : ui::Tint::Green));
    });
    slots.push_back({task, pay.GetObject()});
}

void ToDoPanelController::GoToDoTaskPanel(int slotNumber) {
    // A payment lasts several seconds, and a second tap during it must not start another.
    if (paying) return;
    const Slot& slot = slots.at(static_cast<std::size_t>(slotNumber - 1));
    ReportTabletEvent(NewFirebaseEvents::checklist_todos_task_click);
    if (Global<Wallet>().TotalStar() < slot.task.starRequire) {
        OpenPopup(CreatorOf<NoStarsEnoughUI>(LobbyButtonsGroup::TopPanel), PopupOpenMode::ChildReplace);
        return;
    }
    // The flag is set before the routine starts, so that OnDisable can lift the block at whatever
    // point the payment is interrupted.
    paying = true;
    ReferenceHolder::instance()->BlockInput(true);
    DoTask(slot);
}

// The slot is taken by value because the routine goes on after its caller has returned, and a
// reference might not last as long.
Routine ToDoPanelController::DoTask(Slot slot) {
    const int cost = slot.task.starRequire;
    SoundManager::PlaySFXSound(AllAudioType::QuestSound);
    for (int star = 0; star < cost; ++star) {
        FlyStarTo(slot.payButton);
        co_await Seconds(kStarInterval);
    }
    // Only the label changes: with 10 stars and a cost of 3 it runs down to 7 while the wallet
    // still holds 10.
    const int stars = Global<Wallet>().TotalStar();
    TweenInt(*this, stars, stars - cost, kCountDownSeconds,
             [](int left) { StarCounter().SetText(std::to_string(left)); });
    // This outlasts the count-down of one second, so the total has settled before the button
    // shakes.
    co_await Seconds(kLandingSeconds);

    SoundManager::PlaySFXSound(AllAudioType::GemsCollect);
    ShakeScale(slot.payButton, kShakeSeconds, kShakeStrength);
    // The shake must end first, as ShowPaid hides the button.
    co_await Seconds(kShakeSeconds);
    ShowPaid(slot.payButton, cost);
    co_await Seconds(kPaidSeconds);

    ReferenceHolder& lobby = ReferenceHolder::instance();
    tabletMenu->CloseButtonClick();
    lobby.HideTopMenu(true);
    // With the flag cleared, the OnDisable that follows the closing finds nothing to undo. Input
    // is freed before the conversation starts, so that it can be tapped through.
    paying = false;
    lobby.BlockInput(false);
    lobby.StartTaskConversation(slot.task);
}

// Something has taken the tablet away in the middle of a payment.
void ToDoPanelController::OnDisable() {
    // The exchange reads and clears the flag in one step, so a later disabling does nothing more.
    if (!std::exchange(paying, false) || GetObject().IsBeingDestroyed()) return;
    // The count-down is stopped first, or it would write over the wallet's true total that is put
    // back next.
    KillTweens(*this);
    StarCounter().SetText(std::to_string(Global<Wallet>().TotalStar()));
    ReferenceHolder::instance()->BlockInput(false);
}

}  // namespace vantorel
