/*
 * Builds and fills one row of the stats panel, in which two bars share the same place: the green
 * one shows the next level's value and the other the current value. Show() sets both at once, as
 * shares of the top level's value. GrowToNext() then runs the current bar up to the green one, so
 * it needs an earlier Show() that had a next value.
 */
#include "shop/team/team_stat_row.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kNextOpacity = 0.55f;
constexpr float kCurrentX = 330;
constexpr float kArrowX = 410;
constexpr float kNextX = 494;

}  // namespace

TeamStatRow& TeamStatRow::Make(Object& parent, const Look& look, ui::Place place) {
    Object& object = ui::Panel(parent, look.name, "ui/inset", place);
    TeamStatRow& row = object.Add<TeamStatRow>();
    // Only a view is kept, so the text behind `unit` must outlive the row, as a string literal
    // does.
    row.unit = look.unit;
    ui::Icon(object, look.icon, {.anchor = anchor::kLeft, .at = {18, -2}, .size = {96, 96}});
    ui::Text(object, look.key, ui::Aligned(ui::Sized(ui::kHeading, 32), TextAlign::Left),
             {.anchor = anchor::kTopLeft, .at = {140, -8}, .size = {600, 48}});

    const ui::Place barPlace{.anchor = anchor::kBottomLeft, .at = {130, 12}, .size = {620, 50}};
    // Made before the current bar, so that the current bar lies over it and only the part beyond
    // the current value shows green.
    row.newStatsFillBar = ui::ProgressBar(object, "NextBar", ui::Tint::Green, barPlace);
    TweenOpacity(*row.newStatsFillBar->GetObject().Find("Groove"), kNextOpacity, 0.8f, Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
    row.fillBar = ui::ProgressBar(object, "Bar", look.tint, barPlace);
    // The upper bar's own image would hide the green bar beneath it.
    row.fillBar->GetObject().Require<Image>().SetEnabled(false);
    row.infoButton = ui::RoundButton(object, "Info", "ui/info", ui::Tint::Blue,
                                     {.anchor = anchor::kLeft, .at = {762, -6}, .size = {64, 68}});

    row.currentText = ui::Value(object, "Current", ui::Sized(ui::kNumber, 48), {.size = {100, 72}});
    row.arrow = ui::Icon(object, "shop/arrow", {.at = {kArrowX, -2}, .size = {56, 48}}).GetObject();
    row.nextText = ui::Value(object, "Next", ui::Colored(ui::Sized(ui::kNumber, 54), ui::kGreen),
                             {.at = {kNextX, 0}, .size = {110, 80}});
    return row;
}

void TeamStatRow::Show(float current, std::optional<float> next, float top) {
    // A value of 20 with a top of 40 fills half the bar; a top of 0 gives an empty bar instead of
    // a division by zero.
    const auto share = [top](float value) { return top > 0 ? value / top : 0; };
    // The cast drops the fraction: 7.9 with the unit "s" reads "7s".
    const auto text = [this](float value) { return fmt::format("{}{}", static_cast<int>(value), unit); };
    // A growth still running from GrowToNext() would go on moving the bar away from the share set
    // here.
    KillTweens(*fillBar);
    fillBar->SetShare(share(current));
    newStatsFillBar->SetShare(share(next.value_or(0)));
    currentText->SetText(text(current));
    // With no next value the arrow is hidden, and the current figure moves from 330 to the arrow's
    // place at 410.
    currentText->GetObject().SetPosition({next ? kCurrentX : kArrowX, 0});
    nextText->SetText(text(next.value_or(0)));
    nextText->GetObject().SetActive(next.has_value());
    arrow->SetActive(next.has_value());
}

void TeamStatRow::GrowToNext(float seconds) {
    fillBar->TweenShare(newStatsFillBar->Share(), seconds).SetEase(Ease::Linear);
}

}  // namespace vantorel
