/*
 * Builds an order bubble once and refits it for one order after another. Wire makes all slots, the
 * patience bar, the like and the combo places; SetItems then sizes the bubble and switches on the
 * slots it needs. Each slot runs its own tick-off, while one animator pops and wobbles the whole
 * bubble. Hiding ends when that animator's event deactivates the object.
 */
#include "level/characters/order_popup.h"

#include <algorithm>

#include "core/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

// The layout, in design pixels.
constexpr int kSlots = 3;
constexpr float kTailLength = 22;
constexpr float kWidth = 188;
// Both arrays are indexed by the number of dishes less one: two dishes take a height of 262 and a
// pitch of 116.
constexpr std::array<float, kSlots> kHeights{176, 262, 348};
constexpr std::array<float, kSlots> kSlotPitches{0, 116, 106};
constexpr Vec2 kDishSize{128, 110};
constexpr float kDishX = -20;
constexpr float kBarWidth = 26;
constexpr float kBarInset = 24;
constexpr float kBarMargin = 22;

struct ComboPlace {
    Vec2 anchor;
    Vec2 offset;
};

/// Above the bubble, below it, and before the customer: never over a dish that is still wanted.
constexpr ComboPlace kComboPlaces[]{
    {anchor::kTop, {0, 30}}, {anchor::kBottom, {0, -66}}, {anchor::kLeft, {-130, -130}}};

constexpr float kCyanBound = 0.4f;
constexpr float kSoundDelay = 0.2f;
constexpr float kTickDelay = 0.3f;
constexpr char kClips[] = "order_bubble";

/// All bubbles draw one atlas at a time.
enum DrawOrder { kFrames, kDishes, kMarks };

Object& AddPicture(Object& parent, std::string name, Sprite sprite, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    object.SetSize(size);
    // An empty sprite, which the dish pictures start with, counts as unsliced and gets Contain.
    object.Add<Image>(sprite, sprite && sprite.Slice().IsSet() ? ImageFit::Stretch : ImageFit::Contain);
    return object;
}

OrderItemView& AddSlot(Object& body) {
    Object& slot = body.AddChild("Slot");
    Object& dish = AddPicture(slot, "Dish", {}, kDishSize);
    dish.SetSorting(layer::kOrderBubbles, kDishes);
    Object& tick = AddPicture(slot, "Tick", "ui/check", {88, 88});
    tick.SetSorting(layer::kOrderBubbles, kMarks);
    slot.Add<Animator>(kClips);
    return slot.Add<OrderItemView>(dish, tick);
}

const char* BarSprite(float share) {
    // Both bounds belong to the better colour: 0.6 is green, 0.59 and 0.4 are cyan, 0.39 is red.
    if (share >= OrderPopup::LikeShakeBound) return "customers/patience_green";
    return share >= kCyanBound ? "customers/patience_cyan" : "customers/patience_red";
}

}  // namespace

void OrderItemView::SetItem(Sprite dish) {
    // A tick-off still running from the last order would otherwise hide the new dish and show the
    // tick.
    ticking.Stop();
    GetObject().Require<Animator>().Stop();
    item->Require<Image>().SetSprite(dish);
    item->SetActive(true);
    tick->SetActive(false);
}

void OrderItemView::AnimateDelivered() {
    // The dish stays active until the tick-off ends, so its visibility alone would let a repeated
    // delivery start the routine again.
    if (item->IsActiveInHierarchy() && !ticking.IsRunning()) ticking = TickOff();
}

Routine OrderItemView::TickOff() {
    GetObject().Require<Animator>().Play("Delivered");
    co_await Seconds(kSoundDelay);
    SoundManager::PlaySFXSound(AllAudioType::ServeSendElement);
    // The delays add up: the sound comes 0.2 seconds after the start, the tick after 0.5.
    co_await Seconds(kTickDelay);
    item->SetActive(false);
    tick->SetActive(true);
    GetObject().Require<Animator>().Play("Ticked");
}

OrderPopup& OrderPopup::Create(Object& parent, Vec2 position) {
    const auto wire = [position](Object& root) {
        root.SetActive(false);
        root.SetPosition(position);
        root.Add<OrderPopup>().Wire(root);
    };
    return Build(parent, "OrderPopup", wire).Require<OrderPopup>();
}

void OrderPopup::Wire(Object& root) {
    root.SetScale(1 / kPixelsPerUnit);
    root.SetSorting(layer::kOrderBubbles, kFrames);
    body = AddPicture(root, "Bubble", "customers/bubble", {kWidth, kHeights[0]});
    // Puts the root's origin at the tail's tip: the centre lies at 22 + 94 = 116, so the left edge
    // is 22 away.
    body->SetPosition({kTailLength + kWidth / 2, 0});
    AddPicture(body, "Tail", "customers/bubble_tail", {36, 48}).AnchorTo(anchor::kLeft, {-kTailLength, 0});
    for (int i = 0; i < kSlots; ++i) items.emplace_back(AddSlot(body));
    for (const ComboPlace& place : kComboPlaces) {
        comboPositions.emplace_back(body->AddChild("Combo"))->AnchorTo(place.anchor, place.offset);
    }

    // The negative height counts against the anchors' span, set next: in a bubble 176 high the
    // track is 176 - 44 = 132.
    Object& track = AddPicture(body, "Patience", "customers/patience_track", {kBarWidth, -2 * kBarMargin});
    track.SetAnchors(anchor::kBottomRight, anchor::kTopRight);
    track.SetPosition({-kBarInset - 4, 2});
    fillBar = AddPicture(track, "Fill", BarSprite(1), {0, 0});
    fillBar->Stretch();

    // Halfway up the bar, which is where the like is lost.
    likeImage = AddPicture(track, "Like", "ui/like", {66, 66});
    likeImage->SetPosition({12, 6});
    likeImage->SetSorting(layer::kOrderBubbles, kMarks);
    likeAnimator = likeImage->Add<Animator>(kClips);
    popAnimator = root.Add<Animator>(kClips);
    // Any event from this animator hides the bubble, so the Show and Jelly clips must not raise
    // one.
    popAnimator->onEvent.Subscribe(this, [this] { GetObject().SetActive(false); });
}

void OrderPopup::OnDisable() {
    popAnimator->Stop();
}

void OrderPopup::Show() {
    // Cleared at once, so a bubble reopened on its way out has a ShownRect again.
    hiding = false;
    GetObject().SetActive(true);
    popAnimator->Play("Show");
}

void OrderPopup::Hide() {
    if (!IsActiveAndEnabled()) return;
    hiding = true;
    popAnimator->Play("Hide");
}

std::optional<Rect> OrderPopup::ShownRect() const {
    if (!IsActiveAndEnabled() || hiding) return std::nullopt;
    return body->WorldRect();
}

void OrderPopup::SetItems(const Order& order) {
    // The bubble outlives its level, whose last combo texts never gave their places back.
    comboPositionsInUse.clear();
    const int count = std::min(static_cast<int>(order.size()), kSlots);
    // An empty order keeps the height for one dish, with no slot active.
    const int layout = std::max(count - 1, 0);
    body->SetSize({kWidth, kHeights[layout]});
    for (int i = 0; i < kSlots; ++i) {
        Object& slot = items[i]->GetObject();
        slot.SetActive(i < count);
        // Spreads the slots evenly around y = 4, the first on top: three dishes lie at 110, 4 and
        // -102, two at 62 and -54.
        slot.SetPosition({kDishX, 4 + (static_cast<float>(layout) / 2 - static_cast<float>(i)) * kSlotPitches[layout]});
        if (i < count) items[i]->SetItem(order[i].ItemPrefab);
    }
}

void OrderPopup::SetLikeActive(bool active) {
    likeAnimator->Stop();
    likeImage->SetActive(active);
}

void OrderPopup::SetTimerProgress(float share) {
    // The share is the height of the upper anchor, so 0.5 fills the lower half of the track.
    fillBar->SetAnchors(anchor::kBottomLeft, {1, share});
    fillBar->Require<Image>().SetSprite(BarSprite(share));
    // The bound counts on both sides: at exactly 0.6 the bar is still green, yet the like already
    // shakes.
    if (share <= LikeShakeBound) likeAnimator->Continue("LikeShake");
}

void OrderPopup::AnimateDeliveredItem(int index) {
    // Dishes beyond the third have no slot, so their delivery is neither shown nor remembered. In
    // a hidden bubble nothing moves, but the index is still kept.
    if (index >= kSlots) return;
    if (IsActiveAndEnabled()) popAnimator->Play("Jelly");
    items[index]->AnimateDelivered();
    lastDeliveredItem = index;
}

int OrderPopup::GetItemsCount() const {
    // Ticked slots still count, as TickOff swaps the pictures and leaves the slot itself active.
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return item->IsActiveAndEnabled(); }));
}

Vec2 OrderPopup::GetItemScreenPosition(int index) const {
    // An index past the last slot gives the last slot's place: 4 is answered with slot 2.
    return items[std::min(index, kSlots - 1)]->GetObject().WorldPosition();
}

Object& OrderPopup::GetFreeComboTransform() {
    for (const Ref<Object>& anchor : comboPositions) {
        // The insertion succeeds only for a place not yet lent, so the test and the loan are one
        // step. Places go out in the order of `kComboPlaces` and come back through
        // ReleaseComboPosition or the next SetItems.
        if (comboPositionsInUse.insert(anchor.Get()).second) return anchor;
    }
    LogError("All points in order are busy!");
    return comboPositions.front();
}

}  // namespace vantorel
