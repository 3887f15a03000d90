/*
 * Plays a made-up advert over the game and reports through `reply` how it was left. Open builds
 * the card on its own canvas in the persistent scene and halts the game on the reply's task, which
 * Leave completes. Awake starts Run last, because Run writes to the label, bar and buttons that
 * AddControls makes. Tweens are unscaled and the countdown uses real seconds, so the card does not
 * depend on the game's clock.
 */
#include "monetization/system_screens/advert_card.h"

#include "core/motion/pops.h"
#include "core/ui/kit.h"
#include "core/ui/system_sheet.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

using platform::AdViewing;

constexpr int kVideoSeconds = 5;
constexpr int kInterstitialSeconds = 2;
constexpr float kEdge = 36;
constexpr float kPitchX = 400;
constexpr float kPitchWidth = 960;

/// `name` gives the picture "adverts/<name>" and the texts "advert_<name>", "..._pitch" and "..._claim".
struct Product {
    std::string_view name;
    Color backdrop;
};

constexpr Product kProducts[] = {
    {"lemonade", Color::Hex(0x1fb5b0)},
    {"slippers", Color::Hex(0x8a62d6)},
    {"whisk", Color::Hex(0xf0783c)},
};

// Kept as a global, so that the turn passes from one card to the next.
struct AdvertRotation {
    std::size_t shown = 0;
};

void PopInAfter(Object& object, float delay) {
    PopIn(object, 0.45f).SetDelay(delay).SetUnscaled();
}

}  // namespace

void AdvertCard::Open(platform::AdFormat format, Completion<AdViewing> reply) {
    ui::MakeCanvas(Scenes().Persistent(), "Advert", layer::kSystem).Add<AdvertCard>(format, reply);
    // The card holds a copy of the same reply, so completing it there ends the wait here.
    ui::HaltGameUntil(reply.GetTask());
}

AdvertCard::AdvertCard(platform::AdFormat format, Completion<AdViewing> reply)
    : isVideo(format == platform::AdFormat::Rewarded), reply(std::move(reply)) {}

void AdvertCard::Awake() {
    AddProduct();
    AddControls();
    Run();
}

void AdvertCard::AddProduct() {
    // The count goes up after it is read: the first cards take entries 0, 1 and 2, and the fourth
    // takes 3 % 3 = 0 again.
    const Product& product = kProducts[Global<AdvertRotation>().shown++ % std::size(kProducts)];
    const std::string key = fmt::format("advert_{}", product.name);
    Object& root = GetObject();
    ui::Shade(root, product.backdrop);

    Object& stage = ui::Box(root, "Product", {.at = {-500, 0}});
    ui::Rays(stage, {.size = {1400, 1400}});
    Object& picture =
        ui::Icon(stage, Sprite(fmt::format("adverts/{}", product.name)), {.size = {720, 720}}).GetObject();
    picture.SetRotation(-4);
    TweenRotation(picture, 4, 0.9f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).SetUnscaled();
    PopInAfter(picture, 0);

    Label& name = ui::Text(root, key, ui::Sized(ui::kBanner, 124), {.at = {kPitchX, 200}, .size = {kPitchWidth, 200}});
    PopInAfter(name.GetObject(), 0.15f);
    Label& pitch = ui::Text(root, key + "_pitch", ui::kCaption, {.at = {kPitchX, 10}, .size = {kPitchWidth, 180}});
    pitch.SetStyle(ui::Sized(ui::kCaption, 58));
    PopInAfter(pitch.GetObject(), 0.5f);
    Label& claim = ui::Title(root, key + "_claim", ui::Tint::Gold, {.at = {kPitchX, -210}, .size = {kPitchWidth, 0}});
    // The parent is popped, so that what carries the text moves with it. The delay fits the
    // running time: 2 of 5 seconds for a video, 0.9 of 2 for an interstitial.
    PopInAfter(*claim.GetObject().Parent(), isVideo ? 2 : 0.9f);
}

void AdvertCard::AddControls() {
    Object& root = GetObject();
    Object& tag = ui::Panel(root, "Status", "ui/pill_dark",
                            {.anchor = anchor::kTopLeft, .at = {kEdge, -kEdge}, .size = {640, 84}});
    status = ui::Value(tag, "Text", ui::Sized(ui::kSmallCaption, 36), {.size = {590, 70}});
    progress = ui::ProgressBar(root, "Progress", ui::Tint::Gold,
                               {.anchor = anchor::kBottom, .at = {0, 84}, .size = {1600, 44}});
    ui::Text(root, "advert_note", ui::kSmallCaption, {.anchor = anchor::kBottom, .at = {0, 22}, .size = {1600, 0}});

    // Close stands apart from Skip, so that a tap meant for the one cannot land on the other.
    skip = ui::IconTextButton(root, "Skip", "ui/skip", "advert_skip", ui::Tint::Blue,
                              {.anchor = anchor::kTopRight, .at = {-kEdge - 140, -kEdge}, .size = {480, 100}})
               .OnTap(this, [this] { Leave(AdViewing::ClosedEarly); })
               .GetObject();
    // Only a video can be left early; an interstitial offers no button until its time is over.
    skip->SetActive(isVideo);
    close = ui::SpriteButton(root, "Close", "ui/close",
                             {.anchor = anchor::kTopRight, .at = {-kEdge, -kEdge}, .size = {120, 129}})
                .OnTap(this, [this] { Leave(AdViewing::WatchedToEnd); })
                .GetObject();
    // Hidden until Run has finished, which is why its tap can report WatchedToEnd without checking
    // the time.
    close->SetActive(false);
}

Task<> AdvertCard::Run() {
    const int seconds = isVideo ? kVideoSeconds : kInterstitialSeconds;
    // Runs linearly over the same seconds as the countdown, so that the bar is full when the last
    // number goes.
    progress->TweenShare(1, static_cast<float>(seconds)).SetEase(Ease::Linear).SetUnscaled();
    for (int left = seconds; left > 0; --left) {
        // The number is shown before the wait: a video reads 5, 4, 3, 2, 1, a second each, and
        // never 0.
        status->SetKey(isVideo ? "advert_reward_in" : "advert_close_in", left);
        co_await RealSeconds(1);
    }
    status->SetKey(isVideo ? "advert_reward_earned" : "advert_over");
    // From here on Close is the only way out, so a reward that has been announced can no longer be
    // lost by a tap on Skip.
    skip->SetActive(false);
    close->SetActive(true);
    PunchScale(close, {0.3f, 0.3f}, 0.4f, 6).SetUnscaled();
}

void AdvertCard::Leave(AdViewing viewing) {
    // The card is told to go before the reply is completed, so that it is already on its way out
    // when the waiting code goes on.
    GetObject().Destroy();
    reply.Complete(viewing);
}

}  // namespace vantorel
