#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/price_tables.h"
#include "core/prelude.h"
#include "core/save/date_time.h"
#include "core/wallet/reward.h"

// The steps and cards of the weekend deal, as they are credited and saved, whatever screen is up.
namespace vantorel::weekend_deal {

/// A card of this week's deal.
struct Card {
    /// The end of the week that it belongs to.
    DateTime weekEnd{};
    int step = 1;
    /// From 0, left to right.
    int index = 0;
    /// It comes from the packs of a player who never paid.
    bool nonPurchaser = false;
};

/// What taking the next card led to.
enum class Taken { NextCard, NextStep, AllSteps };

/// The card to take now, read from the saved progress. Settles, on the first step, whether this week is offered
/// with the packs of a player who never paid, and saves that.
Card CurrentCard();
/// Empty when the table lacks the card's pack.
std::optional<WeekendPack> PackOf(const Card& card);
/// The three packs of the card's step; empty when the table lacks one of them, and the step is then not offered.
std::optional<std::array<WeekendPack, kWeekendCards>> StepPacks(const Card& card);

/// "wkend_p_s2"; for a player who never paid every "p" becomes "np": "wkend_np_s1".
std::string ProductSku(int step, bool neverPaid);

/// The place of the card's lives label for a lives value: 15 and 30 minutes first, then 1 to 6 hours; -1, logged, for
/// any other value.
int GetLivesTextImg(int val);
/// "h" for hours and "m" for minutes; "h", logged, for a value that is neither.
std::string_view GetLivesEndText(int val);
/// 15 and 30 are minutes, 1 to 6 hours.
int LivesMinutes(int val);

/// What a pack credits: its lives as minutes, then coins, gems and its two boosters, each only when set.
std::vector<Reward> PackRewards(const WeekendPack& pack);
/// Credits the pack at once: coins with the extra-coins bonus, gems, boosters, and its unlimited lives once.
void GiveRewards(const WeekendPack& pack);

/// Credits the card, and when it is still the one to take moves the saved progress on. Otherwise a paid card, whose
/// payment may arrive once the week or the step has moved on, is credited and nothing moves, and a free one gives
/// nothing; so does a card whose pack the table lacks.
std::optional<Taken> TakeCard(const Card& card);

}  // namespace vantorel::weekend_deal
