/*
 * Draws the still pictures that explain combos. The index picks a builder from kPages, which fills
 * a row laid over the backdrop. Nothing is kept between calls, and the payouts are read from
 * ComboSettings as the page is made.
 */
#include "tutorial/overlay/picture_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/model/combo_settings.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "level_rules/combos/combo_text_animation.h"

namespace vantorel {
namespace {

// The payouts start at this step, and the bar is drawn filled up to it.
constexpr int kFirstPayingStep = 3;

Object& AddCard(Object& row, int step) {
    Object& card = ui::Panel(row, "Card", "ui/card", {.size = {380, 430}});
    // Steps below the first paying one borrow its colour, so x1 and x2 look like x3.
    ui::Value(card, "Step", ui::Colored(ui::kBanner, ComboLevelColor(std::max(step, kFirstPayingStep))),
              {.at = {0, 136}, .size = {300, 120}})
        .SetText(fmt::format("x{}", step));
    return card;
}

void AddDishes(Object& row) {
    constexpr std::array kDishes{"burger/dish_Juice", "burger/dish_simpleBurger", "burger/dish_FrenchFry"};
    for (int step = 1; const char* dish : kDishes) {
        // Arrows stand between cards, so three dishes get two.
        if (step > 1) ui::Icon(row, "ui/arrow", {.size = {120, 120}});
        ui::Icon(AddCard(row, step++), dish, {.at = {0, -50}, .size = {270, 240}});
    }
}

void AddBar(Object& row) {
    constexpr float kScale = 2.8f;
    // The scale sits on a child, so the row still lays out the 1400 wide box; the 370 wide track
    // is drawn 1036 wide.
    Object& bar = ui::Box(row, "Bar", {.size = {1400, 400}}).AddChild("Enlarged");
    bar.SetScale(kScale);
    Object& track = ui::Panel(bar, "Steps", "ui/bar_track", {.at = {44, 0}, .size = {370, 72}});
    for (int step = 1; step <= kMaxComboLevel; ++step) {
        // Slots are 58 apart around step 3: step 1 lies at -108, step 3 at 8.
        const ui::Place place{.at = {58.f * static_cast<float>(step - 3) + 8, 0}};
        ui::Icon(track, "ui/combo_slot", place);
        if (step <= kFirstPayingStep) ui::Icon(track, "ui/combo_step", place).SetColor(ui::kGold);
    }
    Object& dial = ui::Icon(bar, "ui/combo_dial", {.at = {-176, 0}}).GetObject();
    ui::Icon(dial, "ui/combo_ring").SetFill(FillMode::Anticlockwise, 0.65f);
    ui::Icon(dial, "ui/combo_bolt");
}

void AddPayouts(Object& row) {
    for (int step = kFirstPayingStep; step <= kMaxComboLevel; ++step) {
        Object& card = AddCard(row, step);
        // Coins grow with the step: 110 for step 3, 140 for step 4.
        ui::Icon(card, "ui/coin", {.at = {0, -10}, .size = Vec2(30.f * static_cast<float>(step) + 20)});
        // Payouts count from 0, so step 3 reads entry 2.
        ui::Value(card, "Coins", ui::Sized(ui::kNumber, 72), {.at = {0, -140}, .size = {300, 96}})
            .SetText(fmt::format("+{}", Global<ComboSettings>().comboStepPayouts.at(static_cast<size_t>(step - 1))));
    }
}

constexpr std::array kPages{AddDishes, AddBar, AddPayouts};

}  // namespace

void AddPicturePage(Object& parent, int index) {
    // A negative index turns into a huge size_t, so at() throws for it too, before anything is
    // added to the parent.
    const auto addPicture = kPages.at(static_cast<size_t>(index));
    ui::Backdrop(parent, "tutorial/page");
    addPicture(ui::Row(parent, 40, {.at = {0, 130}}));
}

}  // namespace vantorel
