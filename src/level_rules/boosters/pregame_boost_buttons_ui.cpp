/*
 * Runs the row of boosters offered before a level, and a variant for a level in progress. Taps,
 * purchases and rewards meet in `SelectBoost`, which records the choice, refreshes the buttons and
 * celebrates. Where a choice is kept is left to the virtual `IsChosen` and `Choose`: the base
 * class stores it in the global `DelayedBoostApplier`, while `PregameBoostApplierImmediately`
 * applies it to the level at once.
 */
#include "level_rules/boosters/pregame_boost_buttons_ui.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/model/boosters_model.h"
#include "core/services/milestone_events.h"
#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/buy_boost_ui.h"
#include "level_rules/boosters/pregame_boost_choose_button.h"

namespace vantorel {
namespace {

constexpr float kSpacing = 32;
constexpr int kVideoCoins = 100;
/// How long "00:00" stays on show.
constexpr float kUnlimitedEndSeconds = 1;

bool IsUnlocked(BoostType type) {
    return Global<BoostersModel>().IsUnlocked(type);
}

/// The first of those that unlock soonest.
std::optional<BoostType> NextToOpen() {
    // Only a strictly lower level replaces the candidate, so a tie goes to the one listed first:
    // of locked boosters at levels 8, 5 and 5, the second is returned. It is empty once everything
    // in the list is unlocked.
    const BoostersModel& model = Global<BoostersModel>();
    std::optional<BoostType> next;
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        if (!IsUnlocked(type) && (!next || model.GetUnlockLevel(type) < model.GetUnlockLevel(*next))) next = type;
    }
    return next;
}

template <class Chooser>
Chooser& MakeChooser(Object& parent, ui::Place place) {
    Object& row = ui::Row(parent, kSpacing, place);
    row.SetName("Boosters");
    return row.Add<Chooser>();
}

}  // namespace

PregameBoostButtonsUi& PregameBoostButtonsUi::Make(Object& parent, ui::Place place) {
    // Drops choices left from before, so the row is created with nothing stored. The variant for a
    // running level has its own `Make`, which leaves the store alone.
    Global<DelayedBoostApplier>().ClearBoosts();
    return MakeChooser<PregameBoostButtonsUi>(parent, place);
}

bool PregameBoostButtonsUi::IsAnyBoostOpened() {
    return std::ranges::any_of(BoostTypeHelper::taskDetailsBoosts, IsUnlocked);
}

void PregameBoostButtonsUi::Awake() {
    AddButtons();
    GetEvent<BoostsAbortGameEvent>().Subscribe(this, &PregameBoostButtonsUi::ClearBoosts);
    GetEvent<BoosterClickedUnderTutorialMask>().Subscribe(this, &PregameBoostButtonsUi::SelectBoost);
    // The booster is removed a second late, so that the timer's "00:00" can be seen before the
    // button changes.
    GetEvent<FinishUnlimitedBoostGameEvent>().Subscribe(
        this, [this](BoostType type) { After(this, kUnlimitedEndSeconds, [this, type] { RemoveBoost(type); }); });
}

void PregameBoostButtonsUi::AddButtons() {
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        if (IsUnlocked(type)) {
            auto& button = PregameBoostChooseButton::Make(GetObject(), type);
            button.OnButtonClick.Subscribe(this, [this, type] { OnButtonClicked(type); });
            buttons.emplace_back(button);
        } else if (type == NextToOpen()) {
            // Of the locked boosters only the next to open gets a place. It is not added to
            // `buttons`, so updates and celebrations pass it by.
            AddPregameBoostClosed(GetObject(), type);
        }
    }
}

void PregameBoostButtonsUi::UpdateButtons() {
    // Goes through the virtual `IsChosen`, so the same refresh works for stored boosters and for
    // those already active in a level.
    for (const auto& button : buttons) button->UpdateUi(IsChosen(button->Type()));
}

bool PregameBoostButtonsUi::IsChosen(BoostType type) const {
    return Global<DelayedBoostApplier>().IsStored(type);
}

void PregameBoostButtonsUi::Choose(BoostType type) {
    Global<DelayedBoostApplier>().StoreBoost(type);
}

void PregameBoostButtonsUi::OnButtonClicked(BoostType type) {
    // A booster that is unlimited now can't be toggled by a tap.
    if (Global<BoostsIngameData>().IsUnlimitedNow(type)) return;
    if (IsChosen(type)) return RemoveBoost(type);
    SelectOrOffer(type);
}

void PregameBoostButtonsUi::SelectOrOffer(BoostType type) {
    if (Global<BoostsIngameData>().CanUse(type)) {
        FirebaseEventsSender::SendBoosterClickedInPlayPopupEvent(type);
        SelectBoost(type);
    } else {
        Object& screen = ui::CanvasOf(GetObject());
        // A finished purchase goes straight to `SelectBoost`, so the player needn't tap the
        // booster again after buying it.
        BuyBoostUI::Open(screen, type).OnPurchaseDone.Subscribe(this, &PregameBoostButtonsUi::SelectBoost);
    }
}

void PregameBoostButtonsUi::SelectBoost(BoostType type) {
    // The choice must be recorded first, as `UpdateButtons` asks for it right away.
    Choose(type);
    UpdateButtons();
    SoundManager::PlaySFXSound("BoostChosen");
    for (const auto& button : buttons) {
        if (button->Type() == type) button->Celebrate();
    }
}

void PregameBoostButtonsUi::RemoveBoost(BoostType type) {
    Global<DelayedBoostApplier>().RemoveBoost(type);
    UpdateButtons();
}

void PregameBoostButtonsUi::ClearBoosts() {
    Global<DelayedBoostApplier>().ClearBoosts();
    UpdateButtons();
}

void PregameBoostButtonsUi::SelectRandomBoost() {
    const auto boosts = EnumValues<BoostType>();
    GiveVideoReward(Global<Random>().Pick(boosts));
}

void PregameBoostButtonsUi::GiveVideoReward(BoostType type) {
    BoostsIngameData& inventory = Global<BoostsIngameData>();
    // Boosters with a special gameplay feature are chosen for the level, and the others go into
    // stock, so each kind has its own test of use. A feature booster is useless if it is unlimited
    // or chosen already; another must be unlocked and out of stock. With two in stock such a
    // booster turns into 100 coins, and with none the player gets one.
    const bool isFeature = GetSpecialGameplayFeature(type) != SpecialGameplayFeature::NoFeature;
    const bool isOfUse = isFeature ? !inventory.IsUnlimitedNow(type) && !IsChosen(type)
                                   : IsUnlocked(type) && inventory.GetBoostAmount(type) == 0;
    if (!isOfUse) {
        Global<Wallet>().SetTotalCoin(Global<Wallet>().TotalCoin() + kVideoCoins);
        return InfoCanvas::ShowInfo(Translate("boost_video_coins", kVideoCoins));
    }
    if (isFeature) {
        // Only chosen, with no change to the stock here.
        SelectBoost(type);
    } else {
        inventory.ChangeBoostsAmount(type, 1);
        // Marked as temporary in addition to the one piece added to the stock.
        inventory.SetTemporaryBoost(type);
    }
    InfoCanvas::ShowInfo(Translate("boost_video_prize", Translate(BoostNameKey(type))));
}

PregameBoostApplierImmediately& PregameBoostApplierImmediately::Make(Object& parent, ui::Place place) {
    return MakeChooser<PregameBoostApplierImmediately>(parent, place);
}

bool PregameBoostApplierImmediately::IsChosen(BoostType type) const {
    // The running level itself tells what is active, so nothing is remembered in the row.
    return HasFlag(IMainRestaurant::instance()->SpecialFeature(), GetSpecialGameplayFeature(type));
}

void PregameBoostApplierImmediately::Choose(BoostType type) {
    Boosts::ApplyBoost(type);
}

void PregameBoostApplierImmediately::OnButtonClicked(BoostType type) {
    // A second tap does nothing, since a booster that is already applied can't be withdrawn.
    if (!IsChosen(type)) SelectOrOffer(type);
}

}  // namespace vantorel
