/*
 * Draws the weekend deal's panel and its lobby button, and says when there is an offer to open.
 * The panel keeps a copy of the card to take, builds a row of cards for its step and, on a tap,
 * passes that card to TakeCard, which credits it and moves the saved progress; the panel then
 * animates the answer. A paid card goes through the store first, and its credit does not touch the
 * panel. The service's update event feeds both countdowns and hides or shows the button. While one
 * step gives way to the next, changingStep holds off taps and the closing at the week's end.
 */
#include "monetization/weekend_deal/weekend_deal_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/analytics/analytics.h"
#include "core/events/core_events.h"
#include "core/hub/prize_counters.h"
#include "core/motion/pops.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/services/database_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_vfx.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/boosts_resources.h"
#include "core/wallet/global_timer.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/purchases/selling.h"
#include "monetization/weekend_deal/weekend_deal_steps.h"
#include "monetization/weekend_deal/weekend_deals_service.h"

namespace vantorel {
namespace {

using weekend_deal::Card;
using weekend_deal::Taken;

/// Written each time the panel shows, as TicksSinceYearOne.
constexpr std::string_view kLastOpenTimeKey = "WeekendDeelLastOpenTime";
/// The bar's fill on each step, and once the last is done.
constexpr std::array kBarFills = {0.05f, 0.18f, 0.45f, 0.7f, 1.f};
constexpr Vec2 kCardSize{440, 556};
constexpr Vec2 kTileSize{186, 150};
constexpr float kBarWidth = 1040;
constexpr float kBoosterFlightSeconds = 2;
/// More pieces than this fly as kFewerPieces.
constexpr int kMostPieces = 15;
constexpr int kFewerPieces = 10;
// Longer than the 0.18 + 0.22 seconds of the flip in TurnCardOver, whose callbacks still reach
// into the old step's cards.
constexpr float kStepChangeWait = 2;
constexpr float kStepCloseSeconds = 1;
constexpr float kCloseAfterLastStep = 1;
/// The dial of each lives label, in the order of kWeekendLivesValues.
constexpr std::array<const char*, std::size(kWeekendLivesValues)> kLivesDials = {
    "bank/lives_15", "bank/lives_30", "bank/lives_60", "bank/lives_60",
    "bank/lives_60", "bank/lives_60", "bank/lives_60", "bank/lives_60"};

WeekendDealsService& Weekend() {
    return Global<WeekendDealsService>();
}

// A step outside 1 to kWeekendSteps + 1 takes the fill of the nearer end, so the index stays
// inside the array. Step 3 reads entry 2 and gives 0.45; the step after the last gives 1.
float BarFill(int step) {
    return kBarFills[static_cast<size_t>(std::clamp(step, 1, kWeekendSteps + 1) - 1)];
}

// The number of pieces is for show and credits nothing. 15 gems fly as 15 pieces but 16 as 10, and
// the 20 that ShowFlights asks for coins also become 10.
void FlyPrize(std::string_view prizeName, Vec2 from, int numberOfElement) {
    FlyPrizes({.prize = std::string(prizeName),
               .count = numberOfElement > kMostPieces ? kFewerPieces : numberOfElement,
               .start = from,
               // Each piece a little further left of the last, over seven.
               .turn =
                   [](int i) {
                       // Goes from -1 for piece 0 to 0.2 for piece 6 in steps of 0.2; piece 7
                       // starts again at -1. A long flight so fans out instead of following one
                       // path.
                       return Vec2{(static_cast<float>(i % 7) * 2 - 10) * 0.1f, 0.2f};
                   },
               .scale = prizeName == "Coins" ? std::optional(1.5f) : std::nullopt,
               .landingSound = "GemsCollect"});
}

// Reads the pack's amounts alone and changes no balance. Lives and coins ask for a fixed number of
// pieces whatever their amount, while gems ask for as many as the pack holds.
void ShowFlights(const WeekendPack& pack, Object& source) {
    const Vec2 from = source.WorldPosition();
    if (pack.lives_Val > 0) FlyPrize("Hearts", from, 5);
    if (pack.coinsVal != 0) FlyPrize("Coins", from, 20);
    if (pack.gemsVal != 0) FlyPrize("Gems", from, pack.gemsVal);
    const Ref<Object> play = PrizeCounterFor("Play");
    for (const int count : {pack.boost1Count, pack.boost2Count}) {
        // A booster that is not set is passed over, and without a Play counter there is no point
        // to aim the effect at.
        if (count == 0 || !play) continue;
        Log("Refill animation!!");
        Global<VFXSystem>().PlayCurved("BoostCircles", from, play->WorldPosition(), kBoosterFlightSeconds);
    }
}

/// One card's controls.
struct PackInfo {
    // These refs point into the current step's row, and ActivateStep clears them when it destroys
    // that row.
    Ref<Object> card;
    Ref<Object> cardFront;
    Ref<Object> cardBack;
    Ref<Object> lockImg;
    Ref<ui::PushButton> buyButton;
    Ref<Label> buyButtonText;
    // Stays empty for a free card; CloseIfOver relies on that to leave the card out when it looks
    // for purchases under way.
    std::string productSku;
    bool isPackFree = false;
};

// Never writes the saved progress itself: TakeCard moves it first, and the panel then follows with
// its own currentCard or reads the progress again.
class SuperDealPanel : public ui::Dialog {
    void Awake() override {
        Object& body = MakeFrame({.title = "weekend_title", .size = {1720, 930}, .tint = ui::Tint::Gold});
        GPrefs::SetString(kLastOpenTimeKey, std::to_string(TicksSinceYearOne(Now())));
        PurchasesAvailability::Check();

        Object& top = ui::Box(body, "Top", {.anchor = anchor::kTop, .at = {0, -8}, .size = {1600, 150}});
        Object& timer =
            ui::Panel(top, "TimeLeft", "ui/pill_dark", {.anchor = anchor::kLeft, .at = {0, 20}, .size = {380, 80}});
        ui::Icon(timer, "ui/clock", {.anchor = anchor::kLeft, .at = {-14, 0}, .size = {92, 92}});
        timerText = ui::Value(timer, "Timer", ui::Sized(ui::kCaption, 40), {.at = {34, 0}, .size = {290, 0}});
        stepText =
            ui::Value(top, "StepOf", ui::kNote, {.anchor = anchor::kBottomLeft, .at = {0, -4}, .size = {380, 44}});
        AddGiftBar(top);

        // Stays for as long as the panel does, while the row inside it is destroyed and built
        // again for each step.
        stepHolder = ui::Box(body, "Steps", {.anchor = anchor::kBottom, .at = {0, 26}, .size = {1440, kCardSize.y}});
        GetEvent<WeekendDealsUpdatedEvent>().Subscribe(
            this, [this](const WeekendDealUpdateEventData& data) { UpdateSuperDealPanelTimer(data); });
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, [this] { CloseIfOver(); });
        // Fills the label at once, since the update event comes only with a later timer tick.
        UpdateSuperDealPanelTimer({Weekend().IsActive(), Weekend().TimeLeft()});
        UpdateGiftBar(Weekend().GetStepNumber(), false);
        InitializeSteps();
        SoundManager::PlaySFXSound(AllAudioType::ShineEffect);
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::LimitedTimeDealShows);
    }

    void AddGiftBar(Object& top) {
        Object& holder = ui::Box(top, "GiftBar", {.anchor = anchor::kRight, .at = {-40, -6}, .size = {kBarWidth, 130}});
        fillImg = ui::ProgressBar(holder, "Bar", ui::Tint::Gold, {.size = {kBarWidth, 44}});
        for (int i = 0; i < kWeekendSteps; ++i) {
            // A gift sits where the bar ends once its step is done, so it reads the fill one entry
            // further on. The first is at 0.18 of 1040, about 187 from the left edge, which is
            // -333 from the centre. The last would be at 520 and is held at 470 to stay over the
            // bar.
            const float x = -kBarWidth / 2 + kBarWidth * kBarFills[static_cast<size_t>(i + 1)];
            Object& checkpoint = ui::Box(holder, fmt::format("Checkpoint{}", i + 1),
                                         {.at = {std::min(x, kBarWidth / 2 - 50), 0}, .size = {120, 120}});
            ui::Icon(checkpoint, "ui/glow", {.size = {150, 150}});
            ui::Icon(checkpoint, "ui/gift", {.size = {104, 104}});
            Object& done = ui::Icon(checkpoint, "ui/check_round", {.at = {34, -32}, .size = {58, 58}}).GetObject();
            done.SetName("Claimed");
            // Both arrays share the checkpoint's index, and UpdateGiftBar dereferences every
            // entry, so the gift bar has to be built before that is first called.
            checkpointArray[static_cast<size_t>(i)] = checkpoint;
            claimedMarks[static_cast<size_t>(i)] = done;
        }
    }

    void UpdateSuperDealPanelTimer(const WeekendDealUpdateEventData& data) {
        // An update for a closed deal leaves the last time standing; taking the panel away is left
        // to CloseIfOver.
        if (data.WeekenDealsActive) timerText->SetText(SuperDealTimerText(data.TimeLeft));
    }

    /// A week that ends while the panel is up takes it away, once a purchase under way has had its answer.
    void CloseIfOver() {
        // A step change is left to finish first, and after the last step Celebrate closes the
        // panel by its own delay.
        if (Weekend().IsActive() || changingStep || IsClosing()) return;
        const InAppManager& store = Global<InAppManager>();
        const bool purchasing = std::ranges::any_of(cards, [&](const PackInfo& info) {
            return !info.productSku.empty() && store.IsPurchasing(info.productSku);
        });
        if (!purchasing) CloseButtonClick();
    }

    /// The bar and checkpoints for a step; `isOpenedBefore` false also shows the earlier checkpoints being reached.
    void UpdateGiftBar(int step, bool isOpenedBefore) {
        if (step < 1 || step > kWeekendSteps + 1) return;
        fillImg->TweenShare(BarFill(step), isOpenedBefore ? 0.6f : 0.3f);
        for (int i = 0; i < kWeekendSteps; ++i) {
            Object& checkpoint = *checkpointArray[static_cast<size_t>(i)];
            // Checkpoint i belongs to step i + 1 and counts as reached from the step after it. On
            // step 3, checkpoints 0 and 1 are marked and 1 is the new one; with isOpenedBefore
            // true only that one pops.
            const bool reached = i + 2 <= step;
            claimedMarks[static_cast<size_t>(i)]->SetActive(reached);
            const bool justNow = i + 2 == step;
            if (reached && (justNow || !isOpenedBefore)) GiftClaimed(checkpoint);
        }
        // After the last step the caller passes kWeekendSteps + 1, and the text must still name
        // the last step.
        stepText->SetKey("weekend_step", std::min(step, kWeekendSteps), kWeekendSteps);
    }

    static void GiftClaimed(Object& checkpoint) {
        PunchScale(checkpoint, {0.3f, 0.3f}, 0.6f, 6);
        SoundManager::PlaySFXSound("StarCollect");
    }

    void InitializeSteps() {
        // Reads the saved progress afresh, so the same call serves the opening, the next step and
        // a panel that has fallen behind that progress.
        currentCard = weekend_deal::CurrentCard();
        ActivateStep();
    }

    /// Shows the saved step: its cards, of which those taken are turned over.
    void ActivateStep() {
        if (currentStep) currentStep->Destroy();
        // Drops the refs into the destroyed row, so a step without packs leaves no old card behind
        // to act on.
        cards = {};
        const auto packs = weekend_deal::StepPacks(currentCard);
        Object& step = ui::Row(*stepHolder, 40);
        step.SetName(fmt::format("Step{}", currentCard.step));
        currentStep = step;
        // Undoes the lock that Celebrate puts on the close button. This and the flag come before
        // the check for packs, so a step that the table lacks shows an empty panel that can still
        // be closed.
        if (Frame().close) Frame().close->SetInteractable(true);
        changingStep = false;
        if (!packs) return;
        for (int i = 0; i < kWeekendCards; ++i) AddCard(step, i, (*packs)[static_cast<size_t>(i)]);
        CheckCards();
        PopIn(step, 0.35f);
    }

    // Builds the front and the back in the same place and fills the card's PackInfo. Which face
    // shows, and whether the lock does, is settled by CheckCards once all the cards of the step
    // exist.
    void AddCard(Object& row, int index, const WeekendPack& pack) {
        PackInfo& info = cards[static_cast<size_t>(index)];
        info.isPackFree = pack.isPackFree;
        Object& card = ui::Box(row, fmt::format("Card{}", index + 1), {.size = kCardSize});
        info.card = card;
        Object& front =
            ui::Panel(card, "Front", pack.isPackFree ? "bank/tile_gems" : "bank/tile_pack", {.size = kCardSize});
        front.Add<ShimmerVFX>(0.8f);
        info.cardFront = front;
        ui::Text(front, pack.isPackFree ? "weekend_free_title" : "weekend_paid_title", ui::Sized(ui::kSmallCaption, 38),
                 {.anchor = anchor::kTop, .at = {0, -14}, .size = {400, 64}});
        AddContents(front, pack);

        auto& buy = ui::TextButton(front, "Buy", "", pack.isPackFree ? ui::Tint::Blue : ui::Tint::Green,
                                   {.anchor = anchor::kBottom, .at = {0, 22}, .size = {380, 110}});
        // The tap carries the card's own index, because BuyPack answers a tap on a later card
        // differently from one on the next card.
        buy.OnTap(this, [this, index] { BuyPack(index); });
        if (!pack.isPackFree) ui::Spends(buy);
        buy.Face().Add<ShimmerVFX>(0.8f);
        info.buyButton = buy;
        info.buyButtonText = buy.Caption();
        // Needs isPackFree and buyButtonText, so it comes after both are set.
        SetPrice(info);

        info.lockImg =
            ui::Icon(front, "ui/lock", {.anchor = anchor::kTopRight, .at = {14, 14}, .size = {88, 88}}).GetObject();
        info.lockImg->SetName("Lock");

        Object& back = ui::Panel(card, "Back", "bank/weekend_back", {.size = kCardSize});
        ui::Icon(back, "ui/check_round", {.at = {0, 40}, .size = {200, 200}});
        ui::Text(back, "weekend_taken", ui::Sized(ui::kCaption, 44),
                 {.anchor = anchor::kBottom, .at = {0, 70}, .size = {380, 80}});
        back.Add<ShimmerVFX>(0.8f);
        info.cardBack = back;
    }

    /// Coins, gems, lives and boosters, in two rows of pictures with their amounts.
    static void AddContents(Object& front, const WeekendPack& pack) {
        Object& grid = ui::Grid(front, 2, {14, 12}, {.at = {0, 24}});
        const auto cell = [&](std::string name) -> Object& {
            return ui::Panel(grid, std::move(name), "ui/tile", {.size = kTileSize});
        };
        const auto amount = [](Object& tile, Sprite icon, std::string text) {
            ui::Icon(tile, icon, {.at = {0, 20}, .size = {100, 100}});
            ui::Value(tile, "Count", ui::Sized(ui::kSmallCaption, 34),
                      {.anchor = anchor::kBottom, .at = {0, 2}, .size = {176, 0}})
                .SetText(std::move(text));
        };
        if (pack.coinsVal != 0) amount(cell("Coins"), "ui/coin", std::to_string(pack.coinsVal));
        if (pack.gemsVal != 0) amount(cell("Gems"), "ui/gem", std::to_string(pack.gemsVal));
        // The lives tile is made for every pack, whereas the others appear only when their amounts
        // are set.
        AddLives(cell("Lives"), pack.lives_Val);
        if (pack.boost1Count != 0 || pack.boost2Count != 0) AddBoosters(cell("Boosters"), pack);
    }

    /// Eight labels, of which the one for the pack's value shows; none for a value that no card knows.
    static void AddLives(Object& tile, int value) {
        // This is a position in kWeekendLivesValues, so that list and kLivesDials must keep the
        // same order. A value of 30 gives 1, and only the second label stays active.
        const int shown = weekend_deal::GetLivesTextImg(value);
        for (size_t i = 0; i < std::size(kWeekendLivesValues); ++i) {
            const int each = kWeekendLivesValues[i];
            Object& label =
                ui::Box(tile, fmt::format("Lives{}{}", each, weekend_deal::GetLivesEndText(each)), {.size = kTileSize});
            ui::Icon(label, kLivesDials[i], {.at = {-40, 20}, .size = {92, 92}});
            ui::Icon(label, "ui/heart_infinite", {.at = {38, 22}, .size = {84, 84}});
            // The end text chooses the wording: 15 gives "m" and the minutes text, 2 gives "h" and
            // the hours text, each with the number put in.
            const bool hours = std::string_view(weekend_deal::GetLivesEndText(each)) == "h";
            ui::Text(label, hours ? "lives_box_hours" : "lives_box_minutes", ui::Sized(ui::kSmallCaption, 34),
                     {.anchor = anchor::kBottom, .at = {0, 2}, .size = {176, 48}})
                .SetKey(hours ? "lives_box_hours" : "lives_box_minutes", each);
            label.SetActive(static_cast<int>(i) == shown);
        }
    }

    static void AddBoosters(Object& tile, const WeekendPack& pack) {
        Object& row = ui::Row(tile, 4, {.at = {0, 20}});
        for (const auto& [type, count] :
             {std::pair{pack.boost1Type, pack.boost1Count}, std::pair{pack.boost2Type, pack.boost2Count}}) {
            if (count == 0) continue;
            Object& booster = ui::Box(row, EnumName(type), {.size = {86, 120}});
            ui::Icon(booster, BoostsResources::GetSprite(type), {.at = {0, 10}, .size = {86, 86}});
            ui::Value(booster, "Count", ui::Sized(ui::kSmallCaption, 30), {.anchor = anchor::kBottom, .size = {86, 0}})
                .SetText(fmt::format("x{}", count));
        }
    }

    void SetPrice(PackInfo& info) {
        if (info.isPackFree) {
            info.buyButtonText->SetKey("weekend_free");
            return;
        }
        const bool neverPaid = !Purchaser::HasBoughtAnything();
        // The product depends on the step and not on the card, so the paid cards of one step share
        // it. It is settled when the step is built: a purchase made meanwhile changes it only when
        // the row is built again.
        info.productSku = weekend_deal::ProductSku(currentCard.step, neverPaid);
        Log("ProductSku = {}", info.productSku);
        ShowPrice(*info.buyButtonText, info.productSku, " $");
    }

    /// Cards before the next are turned over; the next is open, later ones locked.
    void CheckCards() {
        // With index 1, card 0 shows its back, card 1 is open and card 2 is locked. With the index
        // past the last card all of them are turned over.
        for (int i = 0; i < kWeekendCards; ++i) {
            PackInfo& info = cards[static_cast<size_t>(i)];
            const bool taken = i < currentCard.index;
            info.cardBack->SetActive(taken);
            info.cardFront->SetActive(!taken);
            info.lockImg->SetActive(i > currentCard.index);
        }
    }

    void BuyPack(int packIndex) {
        // Once the last card is taken the index is one past the array, so this check must come
        // before the card is looked up below.
        if (changingStep || IsClosing() || currentCard.index >= kWeekendCards) return;
        if (!PurchasesAvailability::Check()) return;
        // This is the card to take, not the tapped one; the two differ when a later, locked card
        // is tapped.
        PackInfo& current = cards[static_cast<size_t>(currentCard.index)];
        if (packIndex != currentCard.index) {
            // Shows which card comes next.
            current.cardFront->Require<ShimmerVFX>().DoAnimation(0);
            current.buyButton->Face().Require<ShimmerVFX>().DoAnimation(0);
            PunchScale(*current.card, {0.06f, 0.06f}, 0.4f, 6);
            SoundManager::PlaySFXSound("Denied");
            return;
        }
        // A copy, because currentCard may have moved on by the time the store answers. It carries
        // the week, step and index that TakeCard compares with the saved state.
        const Card card = currentCard;
        // Shared between two callbacks: the grant fills it in, and the celebration reads from it
        // what the credit led to.
        const auto taken = std::make_shared<std::optional<Taken>>();
        if (current.isPackFree) {
            *taken = weekend_deal::TakeCard(card);
            SoundManager::PlaySFXSound("GiftShow");
            return Celebrate(card, *taken);
        }
        // Credited from the card that was tapped and saved without the panel, which may be gone by the answer.
        const auto grant = [card, taken] {
            *taken = weekend_deal::TakeCard(card);
            Global<DatabaseManager>().UpdateData();
        };
        // Works on the panel, which is why the panel is passed along with it below; the grant
        // holds only the card and the shared result.
        const auto celebrate = [this, card, taken] {
            SoundManager::PlaySFXSound(AllAudioType::BankBundle);
            Celebrate(card, *taken);
        };
        const std::string sku = current.productSku;
        Global<InAppManager>().BuyProductID(sku, Granting(sku, grant, this, celebrate));
    }

    /// Only shows what was credited, and the step as it now stands.
    void Celebrate(const Card& card, std::optional<Taken> taken) {
        // The way back depends on the result: TurnCardOver enables the button again when the next
        // card follows, and ActivateStep does after a redraw or a step change. After the last step
        // it stays off until the panel closes.
        if (Frame().close) Frame().close->SetInteractable(false);
        PackInfo& info = cards[static_cast<size_t>(card.index)];
        // Comes before any redraw, because the flights start from the tapped card's button and
        // InitializeSteps would destroy it.
        if (const auto pack = weekend_deal::PackOf(card)) ShowFlights(*pack, info.buyButton->GetObject());
        if (!taken || !(card.step == currentCard.step && card.index == currentCard.index)) {
            // The saved progress moved on without this panel: it shows it as it stands.
            return InitializeSteps();
        }
        ++currentCard.index;
        // Must be set before TurnCardOver, which reads it to decide whether the close button works
        // again.
        changingStep = *taken != Taken::NextCard;
        TurnCardOver(card.index);
        if (!changingStep) return;
        UpdateGiftBar(card.step + 1, true);
        if (*taken == Taken::AllSteps) {
            if (Frame().close) Frame().close->SetInteractable(false);
            // changingStep remains true through this delay, so CloseIfOver does not step in when
            // the service reports the claimed deal as closed.
            After(this, kCloseAfterLastStep, [this] { CloseButtonClick(); });
            return;
        }
        if (Frame().close) Frame().close->SetInteractable(false);
        SetCardsInteractable(false);
        // Counted from here, the flip ends at 0.4 seconds, the old step starts to fold at 2 and is
        // gone at 3, when the next one is built.
        After(this, kStepChangeWait, [this] {
            // "CloseStep": the old step folds away, and the next comes when it has.
            SoundManager::PlaySFXSound("GiftSparkles");
            TweenScale(*currentStep, 0.8f, kStepCloseSeconds, Ease::InBack);
            TweenOpacity(*currentStep, 0, kStepCloseSeconds);
        });
        // Waits for the full fold, since ActivateStep destroys the row that the two tweens are
        // working on.
        After(this, kStepChangeWait + kStepCloseSeconds, [this] { InitializeSteps(); });
    }

    void SetCardsInteractable(bool value) {
        for (PackInfo& info : cards) {
            // A card has no button when its step could not be built.
            if (info.buyButton) info.buyButton->SetInteractable(value);
        }
    }

    void TurnCardOver(int cardIndex) {
        PackInfo& info = cards[static_cast<size_t>(cardIndex)];
        Object& card = *info.card;
        // Narrows the card to no width, swaps the faces while neither can be seen, and widens it
        // again.
        TweenScale(card, {0, 1}, 0.18f, Ease::InSine).OnComplete([this, cardIndex] {
            PackInfo& turned = cards[static_cast<size_t>(cardIndex)];
            turned.cardFront->SetActive(false);
            turned.cardBack->SetActive(true);
            TweenScale(*turned.card, {1, 1}, 0.22f, Ease::OutBack);
            turned.cardBack->Require<ShimmerVFX>().DoAnimation(0.2f);
        });
        // Only the lock goes here, at once and without waiting for the flip. The last card has no
        // neighbour to unlock, as the next step brings a new row.
        if (cardIndex + 1 < kWeekendCards) {
            PackInfo& next = cards[static_cast<size_t>(cardIndex + 1)];
            next.lockImg->SetActive(false);
        }
        if (Frame().close && !changingStep) Frame().close->SetInteractable(true);
    }

    Ref<Label> timerText;
    Ref<Label> stepText;
    Ref<ui::Bar> fillImg;
    std::array<Ref<Object>, kWeekendSteps> checkpointArray;
    std::array<Ref<Object>, kWeekendSteps> claimedMarks;
    Ref<Object> stepHolder;
    Ref<Object> currentStep;
    std::array<PackInfo, kWeekendCards> cards;
    // The panel's copy of the progress. Its index reaches kWeekendCards when a step's last card is
    // taken, and stays there until InitializeSteps reads the next step.
    Card currentCard;
    /// Between the last card of a step and the next step, when the old step's cards take no taps.
    bool changingStep = false;
};

/// Sits on a holder that stays active, so that it can hide and show its button.
class SuperDealController : public Component {
    void Awake() override {
        const auto [pressable, countdown] = ui::OfferSideButton(GetObject(), "Open",
                                                                {.picture = "bank/weekend_cards",
                                                                 .pictureSize = {180, 180},
                                                                 .pillWidth = 206,
                                                                 .motion = ui::SideButtonLook::Motion::Sway,
                                                                 .amount = 4,
                                                                 .seconds = 1.3f});
        pressable.OnTap(this, [] { OpenSuperDealPanel(); });
        deActiveSuperDeal = pressable.GetObject();
        timerText = countdown;
    }

    void OnEnable() override {
        // The service sends no updates while the deal stays closed, so a holder enabled in that
        // time has to read the state itself to hide its button.
        UpdateState(Weekend().IsActive(), Weekend().TimeLeft());
        GetEvent<WeekendDealsUpdatedEvent>().Subscribe(WhileEnabled(), [this](const WeekendDealUpdateEventData& data) {
            UpdateState(data.WeekenDealsActive, data.TimeLeft);
        });
    }

    static void OpenSuperDealPanel() { Global<WeekendDealsPopupOpener>().OpenPopup(); }

    void UpdateState(bool isActive, TimeSpan timeLeft) {
        // Hides the button and not the holder, which has to stay enabled to hear that the deal has
        // opened again.
        deActiveSuperDeal->SetActive(isActive);
        if (isActive) timerText->SetText(SuperDealTimerText(timeLeft));
    }

    Ref<Object> deActiveSuperDeal;
    Ref<Label> timerText;
};

}  // namespace

std::string SuperDealTimerText(TimeSpan timeLeft) {
    // Cuts off the seconds: 1749 minutes become 1 day, 5 hours and 9 minutes, and the last 59
    // seconds read "0d 00h 00m".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeLeft).count();
    return fmt::format("{}d {:02}h {:02}m", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

bool WeekendDealsPopupOpener::HasOffer() {
    return Weekend().IsActive() && !Global<PurchaseDealsService>().IsActive();
}

std::shared_ptr<IPopupCreator> WeekendDealsPopupOpener::GetPopupCreator() {
    return CreatorOf<SuperDealPanel>(LobbyButtonsGroup::None);
}

void AddSuperDealButton(Object& parent, ui::Place place) {
    ui::Box(parent, "SuperDealController", place, {210, 230}).Add<SuperDealController>();
}

}  // namespace vantorel
