/*
 * Shows a bought pack over the darkened screen and sends its items to their counters when the
 * player collects them. Awake builds the parts with the button hidden, and AppearAnimation starts
 * Present, which brings in the background, the items and then the button. A tap leads through
 * Collect to Deliver, which flies the items, waits for them, calls the completion callback and
 * closes the popup. Tweens here run unscaled and the landing deadline uses real time, so a changed
 * time scale does not hold them up.
 */
#include "events/gifts/deal_showcase_ui.h"

#include "core/motion/pops.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/render/image.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "events/gifts/gift_items.h"
#include "events/gifts/gift_popup.h"

namespace vantorel {
namespace {

/// From this many items on, they stand in two rows.
constexpr int kItemsForTwoRows = 6;
constexpr float kItemsY = 20;
constexpr float kEntranceSeconds = 0.45f;
constexpr float kStagger = 0.08f;
constexpr float kFadeSeconds = 0.4f;
/// How long it waits past the flight for an item that has not landed.
constexpr float kLandingGraceSeconds = 1;

// An item that no longer exists or has no view counts as landed, so that it cannot hold up the
// wait in Deliver.
bool Landed(const Ref<Object>& item) {
    if (!item) return true;
    const GiftItemView* view = item->Get<GiftItemView>();
    return !view || view->IsDelivered();
}

}  // namespace

void PurchaseDealShowcaseUI::Show(CustomGiftPack pack, std::function<void()> onComplete) {
    OpenPopup(CreatorOf<PurchaseDealShowcaseUI>(LobbyButtonsGroup::AllButtons, std::move(pack), std::move(onComplete)),
              PopupOpenMode::ChildOnTop);
}

void PurchaseDealShowcaseUI::Awake() {
    Object& root = GetObject();
    root.Add<Canvas>().FollowCamera();
    Object& shade = ui::Fill(root, "Background");
    shade.Add<Image>(Color::Hex(0x1a0c08, 0));
    background = shade.Add<BackgroundWork>();
    // Keeps taps from what lies behind.
    ui::SpriteButton(root, "Shade", Sprite(), {.size = {4000, 3000}}).silent = true;

    content = root.AddChild("Content");
    shine = ui::Rays(content, {.at = {0, kItemsY}, .size = {1300, 1300}});
    shine->SetActive(false);
    title = ui::Title(content, "deal_bought", ui::Tint::Gold, {.at = {0, 360}}).GetObject().Parent();
    // The column count below rounds up, so 7 items make a grid of 4 columns, with 4 in the first
    // row and 3 in the second.
    const int count = static_cast<int>(customGiftPack.Data().size());
    // Fewer than six stand in one row; from six on, in two.
    ruler = count < kItemsForTwoRows ? ui::Row(content, 40, {.at = {0, kItemsY}})
                                     : ui::Grid(content, (count + 1) / 2, {40, 30}, {.at = {0, kItemsY}});
    ruler->SetActive(false);
    button = ui::TextButton(content, "Collect", "deal_collect", ui::Tint::Green, {.at = {0, -380}});
    button->OnTap(this, &PurchaseDealShowcaseUI::Collect);
    // It comes once the items stand.
    button->SetInteractable(false);
    button->GetObject().SetActive(false);
}

Task<> PurchaseDealShowcaseUI::AppearAnimation() {
    // Kept in a member instead of being returned, so the caller does not wait for the whole
    // entrance.
    running = Present();
    return {};
}

Task<> PurchaseDealShowcaseUI::ClosingAnimation() {
    co_await TweenOpacity(content, 0, kFadeSeconds).SetUnscaled();
}

Task<> PurchaseDealShowcaseUI::Present() {
    SoundManager::PlaySFXSound("GiftShow");
    bool faded = false;
    background->Show([&faded] { faded = true; });
    // The callback only sets a local flag, which stays alive in the coroutine while it waits here.
    co_await Until([&faded] { return faded; });
    ruler->SetActive(true);
    giftItems = Global<IGiftSystem>().CreateDisplayItems(customGiftPack, *ruler);
    shine->SetActive(true);
    PopIn(shine, kEntranceSeconds).SetUnscaled();
    Tween last;
    for (std::size_t i = 0; i < giftItems.size(); ++i) {
        // The pops are equally long and start in turn, so the last one made is the last to end.
        // With six items it starts at 0.40 s and ends at 0.85 s.
        last = PopIn(*giftItems[i], kEntranceSeconds).SetDelay(kStagger * static_cast<float>(i)).SetUnscaled();
    }
    co_await last;
    SoundManager::PlaySFXSound("GiftOnScreen");
    button->GetObject().SetActive(true);
    // Nothing from here on suspends, so Present has ended before a tap can put Deliver into the
    // same running task.
    button->SetInteractable(true);
    PopIn(button->GetObject(), kEntranceSeconds).SetUnscaled();
}

void PurchaseDealShowcaseUI::Collect() {
    if (std::exchange(collected, true)) return;
    button->SetInteractable(false);
    running = Deliver();
}

Task<> PurchaseDealShowcaseUI::Deliver() {
    SoundManager::PlaySFXSound("GiftSparkles");
    TweenOpacity(shine, 0, kFadeSeconds).SetUnscaled();
    for (Object* gone : {&*title, &button->GetObject()}) TweenOpacity(*gone, 0, kFadeSeconds).SetUnscaled();
    // The items that are still waiting keep their places while the others leave.
    ruler->Require<Layout>().SetEnabled(false);
    for (const Ref<Object>& item : giftItems) {
        if (item) Global<IGiftSystem>().FlyDisplayItem(*item);
    }
    bool faded = false;
    background->Hide([&faded] { faded = true; });
    // An item whose flight was cut short, or whose counter went away, must not keep the showcase up.
    const double due = Time::RealNow() + kGiftFlightSeconds + kLandingGraceSeconds;
    // The background must have cleared in either case; the deadline replaces only the landing of
    // the items.
    co_await Until([&] { return faded && (std::ranges::all_of(giftItems, Landed) || Time::RealNow() >= due); });
    // Emptied before the call, so the callback runs at most once, and it runs before the popup
    // starts to hide.
    if (auto complete = std::exchange(onComplete, {})) complete();
    co_await HideWithEvent();
}

}  // namespace vantorel
