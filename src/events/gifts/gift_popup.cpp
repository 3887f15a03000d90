/*
 * Plays a gift as a chain of tasks: Preview brings up the box, OpenBox bursts it, Showcase lays
 * out the items and SendGiftsToUI flies them off. OnButtonClick starts the second and the last of
 * these, choosing by the view state, which is kept in GiftSystem and not in the popup. The popup
 * credits nothing: it reports sent and landed items under its gift number, and GiftSystem does the
 * rest. However the popup ends, GiftSystem hears of it, from the creator if it was never made and
 * from OnDestroy otherwise.
 */
#include "events/gifts/gift_popup.h"

#include "core/motion/pops.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/render/image.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "events/gifts/gift_items.h"

namespace vantorel {
namespace {

constexpr float kExplosionDelay = 0.2f;
constexpr float kTextFadeSeconds = 0.4f;
constexpr float kRowEntranceSeconds = 0.45f;
constexpr float kRowStagger = 0.08f;
constexpr Vec2 kBoxSize{420, 400};
constexpr float kBoxY = -40;
constexpr float kTitleY = 330;
constexpr float kSubtitleUnderTitle = 230;
constexpr float kSubtitleUnderGifts = -260;
/// How long the popup waits past the flight for an item that has not landed; it is then credited where it is.
constexpr float kLandingGraceSeconds = 1;

struct BoxLook {
    Sprite base;
    Sprite lid;
};

// Any type other than the chest gets the plain box.
BoxLook LookOf(GiftboxType type) {
    if (type == GiftboxType::chest) return {"gifts/chest_base", "gifts/chest_lid"};
    return {"gifts/box_base", "gifts/box_lid"};
}

/// Tells the gift system of a popup that was dropped before it could be made.
class GiftPopupCreator : public OneTimePopupCreator {
public:
    explicit GiftPopupCreator(int gift)
        : OneTimePopupCreator(
              "GiftSystemUI", [gift](Object& root) { root.Add<GiftSystemUI>(gift); }, LobbyButtonsGroup::TopPanel),
          gift(gift) {}
    ~GiftPopupCreator() override {
        // A creator dropped unused would leave its gift current for good and block the queue. Once
        // CreatePopup has been called, OnDestroy of the popup takes over the report.
        if (!made && GiftSystem::HasInstance()) Global<GiftSystem>().PopupLost(gift);
    }
    Task<Ref<IPopup>> CreatePopup() override {
        made = true;
        return OneTimePopupCreator::CreatePopup();
    }

private:
    int gift;
    bool made = false;
};

}  // namespace

// With the default values the fade from 0 to 0.7 at 1 a second takes about 0.7 seconds.
void BackgroundWork::Show(std::function<void()> callback) {
    fading = Fade(0, darkValue, animationShowSpeed, std::move(callback));
}

void BackgroundWork::Hide(std::function<void()> callback) {
    fading = Fade(darkValue, 0, animationHideSpeed, std::move(callback));
}

// Steps the alpha once a frame by real time, so a slowed or stopped game clock does not hold it
// up. The callback runs after the last step.
Task<> BackgroundWork::Fade(float from, float to, float speed, std::function<void()> callback) {
    fading.Stop();
    Image& image = GetObject().Require<Image>();
    float alpha = from;
    image.SetColor(image.GetColor().WithAlpha(alpha));
    while (from < to ? alpha < to : alpha > 0) {
        co_await NextFrame();
        alpha += (from < to ? speed : -speed) * Time::RealDelta();
        // The last step can overshoot, as from 0.01 to -0.006 in a frame of 0.016 seconds, so the
        // colour gets a clamped value.
        image.SetColor(image.GetColor().WithAlpha(std::clamp(alpha, 0.f, 1.f)));
    }
    if (callback) callback();
}

std::shared_ptr<IPopupCreator> GiftSystemUI::Creator(int gift) {
    return std::make_shared<GiftPopupCreator>(gift);
}

// Needs a current gift, since the pointer is followed unchecked.
const GiftData& GiftSystemUI::Data() const {
    return *Global<GiftSystem>().CurrentData();
}

void GiftSystemUI::Awake() {
    Object& root = GetObject();
    root.Add<Canvas>().FollowCamera();
    Object& shade = ui::Fill(root, "Background");
    shade.Add<Image>(Color::Hex(0x1a0c08, 0));
    background = shade.Add<BackgroundWork>();
    // One button of 4000 by 3000 takes the taps for both opening the box and sending the items.
    auto& button = ui::SpriteButton(root, "TapToOpen", Sprite(), {.size = {4000, 3000}});
    button.OnTap(this, &GiftSystemUI::OnButtonClick);

    content = root.AddChild("Content");
    rays = ui::Rays(content, {.at = {0, kBoxY}, .size = {1100, 1100}});
    rays->SetActive(false);
    box = ui::Box(content, "Box", {.at = {0, kBoxY}, .size = kBoxSize});
    // The popup can be built with no gift current, and then takes the standard box.
    const BoxLook look = LookOf(Global<GiftSystem>().CurrentData() ? Data().giftboxTypeData : GiftboxType::standard);
    ui::Icon(box, look.base, {.size = kBoxSize});
    lid =
        ui::Icon(box, look.lid, {.anchor = anchor::kTop, .at = {0, 40}, .size = {kBoxSize.x * 1.08f, 170}}).GetObject();
    box->SetActive(false);
    ruler = ui::Row(content, 40, {.at = {0, kBoxY + 20}});

    titleText = ui::Value(content, "Title", ui::kBanner, {.at = {0, kTitleY}, .size = {1500, 150}});
    subtitle = ui::Value(content, "Subtitle", ui::Colored(ui::kCaption, ui::kCream),
                         {.at = {0, kSubtitleUnderTitle}, .size = {1300, 80}});
    tapToContinueText =
        ui::Text(content, "gift_tap_to_continue", ui::Sized(ui::kCaption, 44), {.at = {0, -400}, .size = {1000, 70}});
    // The texts start invisible, and Preview fades them in once the box stands.
    for (Label* text : {&*titleText, &*subtitle, &*tapToContinueText}) text->GetObject().SetOpacity(0);
}

void GiftSystemUI::OnDestroy() {
    if (!GiftSystem::HasInstance()) return;
    // Only a popup that ran to the end of SendGiftsToUI counts as closed. Any other end lets
    // GiftSystem choose between crediting the items and showing the gift again.
    if (finished) {
        Global<GiftSystem>().PopupClosed(gift);
    } else {
        Global<GiftSystem>().PopupLost(gift);
    }
}

Task<> GiftSystemUI::AppearAnimation() {
    // A popup that comes back after another one went starts again from its box, unless its items have left.
    if (Global<GiftSystem>().ViewState() == GiftViewType::prepare) running = Preview();
    return {};
}

Task<> GiftSystemUI::ClosingAnimation() {
    co_await TweenOpacity(content, 0, kTextFadeSeconds).SetUnscaled();
}

void GiftSystemUI::ChangeViewState(GiftViewType state) {
    Global<GiftSystem>().SetViewState(state);
}

// Taps have no direct effect until the last lines, so the box cannot be opened while it is still
// popping in.
Task<> GiftSystemUI::Preview() {
    bool faded = false;
    background->Show([&faded] { faded = true; });
    co_await Until([&faded] { return faded; });
    ChangeViewState(GiftViewType::preview);
    SoundManager::PlaySFXSound("GiftShow");
    box->SetActive(true);
    co_await PopIn(box, 0.35f).SetUnscaled();
    const GiftData& data = Data();
    if (!data.titleKey.empty()) titleText->SetKey(data.titleKey);
    if (!data.subtitleKey.empty()) {
        subtitle->SetKey(data.subtitleKey);
        subtitle->GetObject().SetPosition(
            {0, data.subtitlePosition == SubtitlePosition::UnderGifts ? kSubtitleUnderGifts : kSubtitleUnderTitle});
    }
    for (Label* text : {&*titleText, &*subtitle, &*tapToContinueText}) {
        TweenOpacity(text->GetObject(), 1, kTextFadeSeconds).SetUnscaled();
    }
    // "Idle": the box breathes until it is tapped.
    TweenScale(box, 1.05f, 0.6f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).SetUnscaled();
    // The button is enabled before the waiting tap is replayed, or OnButtonClick would only note
    // the tap again. The replay comes last because it puts OpenBox into `running`, which held this
    // task.
    buttonInteractable = true;
    if (std::exchange(tapWaiting, false)) OnButtonClick();
}

void GiftSystemUI::OnButtonClick() {
    const GiftViewType state = Global<GiftSystem>().ViewState();
    if (!buttonInteractable) {
        // A tap while the box comes up opens it as soon as it stands.
        if (state == GiftViewType::prepare || state == GiftViewType::preview) tapWaiting = true;
        return;
    }
    // Cleared before the next step starts, so a double tap cannot start it twice. Showcase sets it
    // again for the second tap.
    buttonInteractable = false;
    if (state == GiftViewType::preview) running = OpenBox();
    if (state == GiftViewType::showcase) running = SendGiftsToUI();
}

Task<> GiftSystemUI::OpenBox() {
    // "Win": the box shakes and its lid flies off.
    KillTweens(box);
    box->SetScale(1);
    ShakeScale(box, kExplosionDelay, 0.15f).SetUnscaled();
    co_await RealSeconds(kExplosionDelay);
    SoundManager::PlaySFXSound("GiftBoxExplosion");
    TweenPosition(lid, lid->Position() + Vec2{120, 420}, 0.35f, Ease::OutQuad).SetUnscaled();
    TweenRotation(lid, -40, 0.35f).SetUnscaled();
    TweenOpacity(box, 0, 0.3f).SetUnscaled();
    co_await RealSeconds(kExplosionDelay);
    box->SetActive(false);
    co_await Showcase();
}

Task<> GiftSystemUI::Showcase() {
    ChangeViewState(GiftViewType::showcase);
    rays->SetActive(true);
    PopIn(rays, 0.4f).SetUnscaled();
    TweenOpacity(tapToContinueText->GetObject(), 0, 0.1f).SetUnscaled();
    const GiftItems items = Data().giftData;
    Tween last;
    for (std::size_t i = 0; i < items.size(); ++i) {
        GiftItemView& view = GiftItemView::Create(ruler, items[i].first, items[i].second);
        // The views are kept in the order of the gift's items, as SendGiftsToUI uses the position
        // here as the item's index in GiftSystem.
        giftItems.emplace_back(view);
        // Each item starts 0.08 seconds after the one before: the third waits 0.16 and stands at
        // 0.61 seconds. All take equally long, so waiting for the last tween waits for the whole
        // row.
        last = PopIn(view.GetObject(), kRowEntranceSeconds).SetDelay(kRowStagger * static_cast<float>(i)).SetUnscaled();
    }
    co_await last;
    SoundManager::PlaySFXSound("GiftOnScreen");
    TweenOpacity(tapToContinueText->GetObject(), 1, kTextFadeSeconds).SetUnscaled();
    buttonInteractable = true;
}

Task<> GiftSystemUI::SendGiftsToUI() {
    SoundManager::PlaySFXSound("GiftSparkles");
    ChangeViewState(GiftViewType::afterview);
    // Must come before the flights, since an item with no counter lands at once inside DeliverTo.
    // From here on a lost popup has its items credited instead of being shown again.
    Global<GiftSystem>().ItemsSent(gift);
    Object& canvas = GetObject();
    for (std::size_t i = 0; i < giftItems.size(); ++i) {
        if (!giftItems[i]) continue;
        // The callback holds the gift number and the index but not the popup, so it does not
        // depend on the popup's members.
        giftItems[i]->DeliverTo(canvas,
                                [gift = gift, i] { Global<GiftSystem>().ItemLanded(gift, static_cast<int>(i)); });
    }
    ChangeViewState(GiftViewType::clear);
    TweenOpacity(rays, 0, kTextFadeSeconds).SetUnscaled();
    for (Label* text : {&*titleText, &*subtitle, &*tapToContinueText}) {
        TweenOpacity(text->GetObject(), 0, kTextFadeSeconds).SetUnscaled();
    }
    bool faded = false;
    background->Hide([&faded] { faded = true; });
    // An item whose flight was cut short, or whose counter went away, must not keep the popup up.
    const double due = Time::RealNow() + kGiftFlightSeconds + kLandingGraceSeconds;
    co_await Until([&] { return faded && (Global<GiftSystem>().AllItemsLanded(gift) || Time::RealNow() >= due); });
    // Reports every index, including items whose view had gone or whose flight never ended. Those
    // that landed are already credited and are passed over.
    for (std::size_t i = 0; i < giftItems.size(); ++i) Global<GiftSystem>().ItemLanded(gift, static_cast<int>(i));
    // Set before hiding, so that OnDestroy reports the popup as closed and not as lost.
    finished = true;
    co_await HideWithEvent();
}

}  // namespace vantorel
