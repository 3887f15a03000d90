/*
 * Draws the row of winning pots, opens them one by one and runs the lobby button that leads to
 * them. The stored cycle decides which pot is next; the popup holds a copy of that index and its
 * own sets of opened and collected pots, and ActiveNextPot redraws the cards from both. A free pot
 * pays when Collect is tapped, while a video or store pot has paid by the time its lid lifts, so
 * the lid and the flights there only show it. The popup and the button both follow the global
 * timer, and either can start the next cycle.
 */
#include "monetization/winning_pot/winning_pot_popup.h"

#include <fmt/format.h>

#include <set>

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/events/core_events.h"
#include "core/hub/mono_singleton.h"
#include "core/motion/pops.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/sound/sound_manager.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/purchases/selling.h"
#include "monetization/winning_pot/winning_pot_state.h"

namespace vantorel {
namespace {

using namespace winning_pot;

// Five cards of 290 take 1450 of the frame's 1700, which leaves room for the gaps between them.
constexpr Vec2 kCardSize{290, 560};
constexpr float kLidRise = 120;
constexpr float kLidSeconds = 0.5f;
constexpr float kFlightSeconds = kPrizeFlightSeconds;
// How long a collected pot keeps its prizes on show before it turns to done, and how long the
// double-prize panel stays after its Collect.
constexpr float kPanelSeconds = 3.1f;
constexpr char kDoublePlacement[] = "winningpotdouble";

// 250 coins read "250" and a coin bonus of 20 reads "+20%". A booster reads "x1" whatever its
// amount, because GrantPrize credits just one.
std::string PrizeText(const Reward& prize) {
    if (prize.IsBooster()) return "x1";
    if (prize.kind == RewardKind::CoinBonus) return fmt::format("+{}%", prize.amount);
    return std::to_string(prize.amount);
}

/// Flies a prize that was credited already to its counter in the top bar; the coin bonus has none.
void FlyPrize(const Reward& prize, Vec2 from) {
    if (prize.kind == RewardKind::CoinBonus) return;
    // What is neither coins nor gems here is a booster, and it flies to "Play".
    FlyPrizes({.prize = prize.kind == RewardKind::Coins  ? "Coins"
                        : prize.kind == RewardKind::Gems ? "Gems"
                                                         : "Play",
               .sprite = RewardIcon(prize),
               .start = from});
}

/// One pot's controls.
struct PotView {
    Ref<Object> topImage;
    Ref<Object> topPanel;
    Ref<Object> done;
    Ref<ui::PushButton> claim;
    Ref<ui::PushButton> watchAds;
    Ref<ui::PushButton> iapButton;
    Ref<ui::PushButton> collect;
    Ref<Label> potPrice;
    // Height of the closed lid on its card. Claim lifts the lid from here and ResetPot puts it
    // back.
    float lidY = 0;
};

// A pot goes from closed to opened, then to opened and collected, and ends as done. The first step
// comes from Claim, the second from AddPrizeAmmount, the last from that method's delayed call.
// What a video or a payment credits must not depend on this object, which may be gone when they
// end.
class WinningPot : public ui::Dialog, public SceneSingleton<WinningPot> {
public:
    /// A new cycle has begun under the open popup.
    void ResetPot() {
        opened.clear();
        collected.clear();
        for (PotView& view : views) {
            view.topImage->SetActive(true);
            // Claim left the lid 120 higher, at 280 instead of 160, so a new cycle has to lower it
            // again.
            view.topImage->SetPosition({0, view.lidY});
        }
        ActiveNextPot();
    }

private:
    void Awake() override {
        PublishInstance();
        pots = Pots();
        Object& body = MakeFrame({.title = "pot_title", .size = {1700, 860}, .tint = ui::Tint::Gold});
        Object& column = ui::Column(body, 18);
        Object& timer = ui::Row(column, ui::kGap);
        ui::Text(timer, "pot_resets", ui::kBody, {.size = {420, 60}});
        ui::Icon(timer, "ui/clock", {.size = {60, 60}});
        timerText = ui::Value(timer, "Timer", ui::Sized(ui::kCaption, 42), {.size = {260, 0}});
        Object& row = ui::Row(column, 14);
        for (int index = 0; index < static_cast<int>(pots.size()); ++index) AddPot(row, index);
        AddDoublePrizePanel();
        Frame().FitHeightTo(column);
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::BonusPotShows);
    }

    void AddPot(Object& row, int index) {
        const Pot& pot = pots[static_cast<std::size_t>(index)];
        Object& card = ui::Panel(row, fmt::format("Pot{}", index + 1), "ui/card", {.size = kCardSize});
        // This reference holds only until the next pot is added, since the vector may then move
        // its elements. The tap handlers below therefore capture the index and look the view up
        // again.
        PotView& view = views.emplace_back();
        const bool golden = pot.kind == PotKind::store;
        ui::Icon(card, golden ? "bank/pot_golden" : "bank/pot", {.at = {0, 60}, .size = {240, 210}});
        view.lidY = 160;
        view.topImage = ui::Icon(card, "bank/pot_lid", {.at = {0, view.lidY}, .size = {240, 90}}).GetObject();
        view.topPanel = ui::Column(card, 6, {.at = {0, 170}});
        for (const Reward& prize : pot.prizes) {
            Object& line = ui::Row(*view.topPanel, 6);
            ui::Icon(line, RewardIcon(prize), {.size = {70, 70}});
            ui::Value(line, "Amount", ui::Sized(ui::kSmallCaption, 34), {.size = {130, 0}}).SetText(PrizeText(prize));
        }
        view.done = ui::Icon(card, "ui/check_round", {.at = {0, -110}, .size = {90, 90}}).GetObject();
        view.done->SetName("Done");

        // All the buttons share one place at the foot of the card; ShowPot leaves at most one of
        // them active.
        const ui::Place bottom{.anchor = anchor::kBottom, .at = {0, 18}, .size = {250, 100}};
        view.claim = ui::TextButton(card, "Claim", "pot_open", ui::Tint::Green, bottom);
        view.claim->OnTap(this, [this, index] { Claim(index); });
        view.watchAds = ui::IconTextButton(card, "Watch", "ui/video", "pot_watch", ui::Tint::Purple, bottom);
        view.watchAds->OnTap(this, [this, index] { WatchAds(index); });
        view.iapButton = ui::Spends(ui::TextButton(card, "Buy", "", ui::Tint::Green, bottom));
        view.iapButton->OnTap(this, [this, index] { BuyItem(index); });
        view.potPrice = view.iapButton->Caption();
        view.collect = ui::TextButton(card, "Collect", "pot_collect", ui::Tint::Gold, bottom);
        view.collect->OnTap(this, [this, index] { AddPrizeAmmount(index); });
    }

    void AddDoublePrizePanel() {
        // Over the whole screen, pot panel and all.
        doublePanel = ui::Shade(GetObject());
        doublePanel->SetName("DoublePrize");
        Object& panel = ui::Panel(*doublePanel, "Panel", "ui/panel", {.size = {760, 520}});
        doubleBox = panel;
        ui::Text(panel, "pot_double", ui::kHeading, {.anchor = anchor::kTop, .at = {0, -30}, .size = {700, 70}});
        Object& prize = ui::Row(panel, ui::kGap, {.at = {0, 40}});
        doubleIcon = ui::Icon(prize, "ui/coin", {.size = {140, 140}});
        doubleAmount = ui::Value(prize, "Amount", ui::Sized(ui::kCaption, 60), {.size = {260, 0}});
        // Watch and Collect are built on the same spot. ShowDoubleButtons shows one of the two and
        // moves Collect to the middle when it stands alone.
        const ui::Place button{.anchor = anchor::kBottom, .at = {-170, 30}, .size = {300, 100}};
        doubleWatch = ui::IconTextButton(panel, "Watch", "ui/video", "pot_watch", ui::Tint::Purple, button);
        doubleWatch->OnTap(this, &WinningPot::WatchAdsDoubleCoin);
        doubleCollect = ui::TextButton(panel, "Collect", "pot_collect", ui::Tint::Gold, button);
        doubleCollect->OnTap(this, &WinningPot::CollectDouble);
        doubleNoThanks = ui::TextButton(panel, "NoThanks", "pot_no_thanks", ui::Tint::Grey,
                                        {.anchor = anchor::kBottom, .at = {170, 30}, .size = {300, 100}});
        doubleNoThanks->OnTap(this, &WinningPot::CloseWithoutAds);
        doublePanel->SetActive(false);
    }

    void OnEnable() override {
        // The cycle may have moved on while the popup was disabled, so the cards are redrawn from
        // the store before the timer takes over.
        ActiveNextPot();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowTimer(); });
    }

    // Runs at each tick and at the end of ActiveNextPot. When the cycle has ended, ResetPot leads
    // back here through ActiveNextPot; the new end is 24 hours ahead by then, so the second pass
    // just writes the countdown and the calls stop.
    void ShowTimer() {
        const auto reset = ResetTime();
        // The lobby's button hides under the popup, so the popup starts the next cycle itself.
        if (reset && *reset <= Now()) {
            StartNewCycle();
            return ResetPot();
        }
        if (reset) {
            timerText->SetText(TimerText(*reset - Now()));
        } else {
            // No stored end means that the last pot was opened and no new cycle has started yet.
            timerText->SetKey("pot_completed");
        }
    }

    /// Shows each pot as the cycle stands: those before the current one done, the current one ready to open.
    void ActiveNextPot() {
        // A finished cycle reads as pot 0 in the store; its pots all show done until the next cycle.
        const bool finished = !ResetTime();
        // After the fifth pot the store holds index 5, which CurrentIndex reads as 0. Taken as it
        // is, that would offer the free pot again; with 5 here, each index from 0 to 4 lies before
        // the current one.
        currentPotIndex = finished ? static_cast<int>(pots.size()) : CurrentIndex();
        for (int index = 0; index < static_cast<int>(views.size()); ++index) ShowPot(index);
        ShowTimer();
    }

    // Derives the whole card from three facts: opened, collected and current. With currentPotIndex
    // 2 and both sets empty, pots 0 and 1 show the check mark, pot 2 has a live button, and pots 3
    // and 4 show theirs disabled.
    void ShowPot(int index) {
        PotView& view = views[static_cast<std::size_t>(index)];
        const Pot& pot = pots[static_cast<std::size_t>(index)];
        const bool isOpened = opened.contains(index);
        // A paid video pot may already lie before the current index while its prizes wait for
        // Collect, so an opened pot counts as collected only once it is in the set.
        const bool isCollected = collected.contains(index) || (index < currentPotIndex && !isOpened);
        const bool current = index == currentPotIndex && !isOpened;
        view.topImage->SetActive(!isOpened && !isCollected);
        view.topPanel->SetActive(isOpened);
        // A pot in both sets still has its prizes on show; the check mark waits until
        // AddPrizeAmmount's delayed call takes it out of opened.
        view.done->SetActive(isCollected && !isOpened);
        view.collect->GetObject().SetActive(isOpened && !isCollected);
        const bool closed = !isOpened && !isCollected;
        view.claim->GetObject().SetActive(closed && pot.kind == PotKind::free);
        view.claim->SetInteractable(current);
        view.watchAds->GetObject().SetActive(closed && pot.kind == PotKind::video);
        view.watchAds->SetInteractable(current);
        view.iapButton->GetObject().SetActive(closed && pot.kind == PotKind::store);
        // A payment for this product may still be running, perhaps from an earlier opening of the
        // popup, and Buy stays disabled until it is over.
        view.iapButton->SetInteractable(current && !Global<InAppManager>().IsPurchasing(kSku));
        if (pot.kind == PotKind::store) ShowPrice(*view.potPrice, kSku, " $0");
    }

    /// Lifts the lid and shows the prizes.
    void Claim(int index) {
        if (IsClosing() || opened.contains(index) || collected.contains(index)) return;
        const Pot& pot = pots[static_cast<std::size_t>(index)];
        // Only a free pot is held to the current index, as it has not been paid yet. For the
        // others OpenPot has already moved the stored cycle on, and a redraw in between may have
        // moved currentPotIndex too.
        if (pot.kind == PotKind::free && index != currentPotIndex) return;
        opened.insert(index);
        PotView& view = views[static_cast<std::size_t>(index)];
        ShowPot(index);
        // ShowPot has just hidden the lid, because the pot now counts as opened. It is shown again
        // for its half second of rising and hidden when the tween ends.
        view.topImage->SetActive(true);
        TweenPositionY(*view.topImage, view.lidY + kLidRise, kLidSeconds, Ease::OutBack)
            .OnComplete([lid = view.topImage] {
                if (lid) lid->SetActive(false);
            });
    }

    void WatchAds(int index) {
        if (IsClosing() || index != currentPotIndex) return;
        // Keeps a second tap from asking for another video. A cancelled one enables the button
        // again through ActiveNextPot.
        views[static_cast<std::size_t>(index)].watchAds->SetInteractable(false);
        const Ref<WinningPot> popup(this);
        const Pot pot = pots[static_cast<std::size_t>(index)];
        // The pot pays as the video ends; its lid and flights only show it.
        const auto success = [popup, index] {
            // The order matters: OpenPot has to run first, so that the prize is credited even when
            // the popup has gone. It returns false if the cycle restarted during the video, and
            // then nothing is paid and no lid lifts.
            if (!OpenPot(index) || !popup) return;
            popup->Claim(index);
        };
        const auto cancel = [popup] {
            if (popup) popup->ActiveNextPot();
        };
        Global<AdManager>().ShowVideo(pot.adPlacementId, success, cancel);
    }

    void BuyItem(int index) {
        if (IsClosing() || index != currentPotIndex || !PurchasesAvailability::Check()) return;
        // Copied out of the popup, because the grant may run after the popup has been destroyed.
        const std::vector<Reward> prizes = pots[static_cast<std::size_t>(index)].prizes;
        // Whatever the cycle has become meanwhile, a payment gives this pot's prizes once.
        const auto grant = [index, prizes] {
            // OpenPot pays and moves the cycle on in the usual case. If a new cycle began during
            // the payment, the current index is 0 and not 4, so OpenPot refuses; the prizes are
            // then credited directly and the new cycle keeps its place.
            if (OpenPot(index)) return;
            for (const Reward& prize : prizes) GrantPrize(prize);
        };
        const auto celebrate = [this, index] {
            views[static_cast<std::size_t>(index)].iapButton->SetInteractable(false);
            Claim(index);
        };
        Global<InAppManager>().BuyProductID(kSku, Granting(kSku, grant, this, celebrate));
    }

    /// Takes the prizes: a free pot pays now, the others paid when their video or payment ended.
    void AddPrizeAmmount(int index) {
        // The insert doubles as the guard against a second tap: it reports false for an index
        // already in the set, so a free pot is not paid again. The test for opened comes first, so
        // that a closed pot never enters collected.
        if (!opened.contains(index) || !collected.insert(index).second) return;
        const Pot& pot = pots[static_cast<std::size_t>(index)];
        if (pot.kind == PotKind::free && !OpenPot(index)) {
            LogWarning("The free pot {} is no longer the current one", index);
        }
        SoundManager::PlaySFXSound("QuestSound");
        PotView& view = views[static_cast<std::size_t>(index)];
        view.collect->GetObject().SetActive(false);
        const Vec2 from = view.topPanel->WorldPosition();
        for (const Reward& prize : pot.prizes) FlyPrize(prize, from);
        const Ref<WinningPot> popup(this);
        // Pots 0, 2 and 3 have such an offer. For pot 3 it is the 250 coins, without the booster.
        const std::optional<Reward> doubled = DoublePrize(index);
        // The offer waits until the flight is over, so that the panel does not cover the prizes on
        // their way.
        AfterRealSeconds(this, kFlightSeconds, [popup, doubled] {
            if (popup && doubled) popup->ShowDouble(*doubled);
        });
        AfterRealSeconds(this, kPanelSeconds, [popup, index] {
            SoundManager::PlaySFXSound("GemsCollect");
            if (!popup) return;
            // The index stays in collected, so ShowPot now gives the pot its check mark.
            // ActiveNextPot reads the stored index again, which is what unlocks the next pot.
            popup->opened.erase(index);
            popup->ActiveNextPot();
        });
    }

    void ShowDouble(const Reward& prize) {
        if (IsClosing()) return;
        doublePrize = prize;
        // One panel serves every offer, so what the last one left behind must be cleared: the paid
        // flag, the disabled Watch button and the lone Collect.
        doubleGranted = false;
        doubleIcon->SetSprite(RewardIcon(prize));
        // DoublePrize offers only coins or a burn proofer, and a booster is credited as one, hence
        // the fixed "X1".
        doubleAmount->SetText(prize.kind == RewardKind::Coins ? fmt::format("X{}", prize.amount) : "X1");
        doubleWatch->SetInteractable(true);
        ShowDoubleButtons(false);
        doublePanel->SetActive(true);
        PopIn(*doubleBox, 0.3f);
    }

    void WatchAdsDoubleCoin() {
        if (!doublePrize || doubleGranted) return;
        doubleWatch->SetInteractable(false);
        const Ref<WinningPot> popup(this);
        // A copy, since doublePrize may be empty or the popup gone when the video ends.
        const Reward prize = *doublePrize;
        const auto success = [popup, prize] {
            // Credited before the popup is looked at; Collect later only plays the flight and
            // credits nothing.
            GrantPrize(prize);
            if (!popup) return;
            popup->doubleGranted = true;
            popup->ShowDoubleButtons(true);
        };
        const auto cancel = [popup] {
            if (popup) popup->doubleWatch->SetInteractable(true);
        };
        Global<AdManager>().ShowVideo(kDoublePlacement, success, cancel);
    }

    /// Before the video: watch or decline. Once it has paid there is nothing left to decline, so Collect stands
    /// alone in the middle.
    void ShowDoubleButtons(bool paid) {
        doubleWatch->GetObject().SetActive(!paid);
        doubleNoThanks->GetObject().SetActive(!paid);
        doubleCollect->GetObject().SetActive(paid);
        doubleCollect->GetObject().SetPosition({paid ? 0.f : -170.f, doubleCollect->GetObject().Position().y});
    }

    void CollectDouble() {
        if (!doublePrize || !doubleGranted) return;
        const Reward prize = *doublePrize;
        // Emptied before the delay, so that another tap finds no prize and starts no second
        // flight.
        doublePrize.reset();
        doubleCollect->SetInteractable(false);
        FlyPrize(prize, doubleIcon->GetObject().WorldPosition());
        const Ref<WinningPot> popup(this);
        AfterRealSeconds(this, kPanelSeconds, [popup] {
            SoundManager::PlaySFXSound("GemsCollect");
            if (!popup) return;
            // The panel is used again for a later pot, whose Collect must work.
            popup->doubleCollect->SetInteractable(true);
            popup->doublePanel->SetActive(false);
        });
    }

    void CloseWithoutAds() {
        // Once the video has paid, the panel leaves through CollectDouble.
        if (doubleGranted) return;
        doublePrize.reset();
        doublePanel->SetActive(false);
    }

    // Read once in Awake. Pots, views and both sets use the same index.
    std::vector<Pot> pots;
    std::vector<PotView> views;
    // A copy of the stored index, renewed only by ActiveNextPot, so it can lag behind the store
    // after OpenPot. It equals the number of pots when the cycle is finished.
    int currentPotIndex = 0;
    /// Lids off, prizes not yet taken; and prizes taken in this opening.
    std::set<int> opened;
    // Needed beside currentPotIndex because a pot just taken is not yet before that index until
    // the next redraw.
    std::set<int> collected;
    Ref<Label> timerText;

    Ref<Object> doublePanel;
    Ref<Object> doubleBox;
    Ref<Image> doubleIcon;
    Ref<Label> doubleAmount;
    Ref<ui::PushButton> doubleWatch;
    Ref<ui::PushButton> doubleCollect;
    Ref<ui::PushButton> doubleNoThanks;
    // The offer on the panel, empty once it is collected or declined.
    std::optional<Reward> doublePrize;
    bool doubleGranted = false;
};

/// Sits on a holder that stays active, so that it can hide and show its button.
class WinningPotButton : public Component {
    void Awake() override {
        const auto [pressable, countdown] = ui::OfferSideButton(GetObject(), "Open",
                                                                {.picture = "bank/pot_closed",
                                                                 .pictureSize = {160, 180},
                                                                 .pillWidth = 190,
                                                                 .amount = 1.05f,
                                                                 .seconds = 1.2f});
        pressable.OnTap(this, [] { Global<WinningPotPopupOpener>().OpenPopup(); });
        btnPot = pressable.GetObject();
        winningPotTimerText = countdown;
        btnPot->SetActive(false);
    }

    void OnEnable() override {
        // The button starts hidden at each return to the lobby.
        btnPot->SetActive(false);
        // Checks at once, so a button that is due does not wait for the next tick.
        WinningPotTimer();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { WinningPotTimer(); });
    }

    // Works in two states. A hidden button waits until IsDue holds, then appears; a visible one
    // counts down, restarts the cycle when its time is up, and hides again when the cycle has been
    // finished.
    void WinningPotTimer() {
        if (btnPot->IsActiveSelf()) {
            const auto reset = ResetTime();
            // A cycle finished in the popup hides the button until the interval has passed.
            if (!reset) {
                btnPot->SetActive(false);
                winningPotTimerText->SetKey("pot_completed");
                return;
            }
            const TimeSpan left = *reset - Now();
            if (left > TimeSpan::zero()) return winningPotTimerText->SetText(TimerText(left));
            NewCycle();
            return;
        }
        if (!IsDue()) return;
        // A cycle still stored is carried on, so coming back to the lobby midway does not send the
        // player back to pot 0. If its time is already up, the call at the end starts a new one.
        if (!ResetTime()) NewCycle();
        btnPot->SetActive(true);
        if (GPrefs::GetInt(kTutorialKey) != 1) GPrefs::SetInt(kTutorialKey, 1);
        // The button is active now, so this second pass takes the upper branch and fills in the
        // countdown without waiting a second.
        WinningPotTimer();
    }

    void NewCycle() {
        StartNewCycle();
        // An open popup still holds the old cycle's sets and lids and has to be told.
        if (const Ref<WinningPot> popup = WinningPot::instance()) popup->ResetPot();
    }

    Ref<Object> btnPot;
    Ref<Label> winningPotTimerText;
};

}  // namespace

void WinningPotPopupOpener::OpenPopup() {
    // The qualified name is needed: a plain OpenPopup would find this member, which takes no
    // arguments.
    vantorel::OpenPopup(CreatorOf<WinningPot>(LobbyButtonsGroup::TopPanel), PopupOpenMode::Replace);
}

Object& AddWinningPotButton(Object& parent, ui::Place place) {
    Object& holder = ui::Box(parent, "WinningPotButton", place, {190, 210});
    holder.Add<WinningPotButton>();
    return holder;
}

}  // namespace vantorel
