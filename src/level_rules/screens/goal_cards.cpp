/*
 * Shows a level's rules as a row of tappable cards. AddGoalCards picks the sprite, amount and text
 * key for each rule, and the file's card builder turns them into a button whose tap opens an info
 * bubble. The GetKey overloads map each enumeration to its key by position, so the tables have to
 * follow the order of the enumerations.
 */
#include "level_rules/screens/goal_cards.h"

#include <array>

#include "core/model/level_resources.h"
#include "core/text/localization_consts.h"
#include "core/ui/kit.h"
#include "engine/text/localization.h"
#include "level_rules/screens/info_bubble.h"

namespace vantorel {
namespace {

using namespace LocalizationConsts::Tutorial;

// In the order of the enumerations; the secondary goals without None.
constexpr std::array<std::string_view, 4> kMainKeys{"info_coins_playpop", DishesGoalKey, LikesGoal1Key, CombosGoalKey};
// None has no entry here, so a goal's index is its enumeration value less one: the value 1 finds
// the first key.
constexpr std::array kSecondaryKeys{SecondaryGoalDontBurnKey, SecondaryGoalDontLoseOrderKey,
                                    SecondaryGoalDontThrowAwayKey};
constexpr std::array<std::string_view, 2> kDurationKeys{"info_timer_playpop", "info_customers_playpop"};

constexpr Vec2 kCardSize{270, 220};

/// Without an `amount` the picture has the card to itself.
void AddCard(Object& row, std::string name, Sprite icon, std::optional<int> amount, std::string_view infoKey) {
    ui::PushButton& card = ui::SpriteButton(row, std::move(name), "ui/inset", {.size = kCardSize});
    Object& face = card.Face();
    if (amount) {
        ui::Icon(face, icon, {.at = {0, 30}, .size = {128, 128}});
        ui::Value(face, "Amount", ui::Sized(ui::kNumber, 56), {.at = {0, -68}, .size = {230, 0}})
            .SetText(std::to_string(*amount));
    } else {
        ui::Icon(face, icon, {.size = {156, 156}});
    }
    // The key is translated at each tap, not when the card is built. The capture is only a view,
    // which holds because the keys come from constants that live as long as the program.
    const auto text = [infoKey] { return Translate(infoKey); };
    AddInfoButton(face, text, {.anchor = anchor::kTopRight, .at = {8, 10}});
    // The whole card explains itself like its small info button, but the bubble then points at the
    // card instead of the button.
    card.OnTap(&card, [&card, text] { ShowInfoBubble(card.GetObject(), text()); });
}

}  // namespace

std::string_view GoalInfo::GetKey(MainLevelGoalType goal) {
    // `at` checks the index, so a value without a key throws instead of reading past the table.
    return kMainKeys.at(static_cast<size_t>(goal));
}

std::string_view GoalInfo::GetKey(SecondaryLevelGoalType goal) {
    // For a value of 0 the subtraction wraps round to the largest size_t, which `at` rejects by
    // throwing.
    return kSecondaryKeys.at(static_cast<size_t>(goal) - 1);
}

std::string_view GoalInfo::GetKey(LevelDurationRestrictionType rule) {
    return kDurationKeys.at(static_cast<size_t>(rule));
}

Object& AddGoalCards(Object& parent, const LevelData& level, ui::Place place) {
    const LevelResources sprites = LevelResources::Of(level);
    Object& row = ui::Row(parent, ui::kGap, place);
    AddCard(row, "MainGoal", sprites.MainGoalSprite, level.MainGoalValue, GoalInfo::GetKey(level.MainGoalType));
    AddCard(row, "DurationGoal", sprites.DurationSprite, level.DurationRestrictionValue,
            GoalInfo::GetKey(level.DurationRestrictionType));
    // Has to be tested before GetKey is called, since None has no key. This card passes no amount,
    // so its picture stands alone.
    if (level.SecondaryGoalType != SecondaryLevelGoalType::None) {
        AddCard(row, "SecondaryGoal", sprites.SecondaryGoalSprite, {}, GoalInfo::GetKey(level.SecondaryGoalType));
    }
    return row;
}

}  // namespace vantorel
