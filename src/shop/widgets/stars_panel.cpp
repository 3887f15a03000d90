/*
 * Lays out a fixed number of stars from left to right and lights the first ones by swapping
 * sprites; a newly won star also throbs.
 */
#include "shop/widgets/stars_panel.h"

#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kPopFrom = 0.5f;
constexpr float kPopTo = 1.4f;
constexpr float kPopSeconds = 0.5f;
constexpr int kPopPasses = 5;

}  // namespace

StarsPanel& StarsPanel::Make(Object& parent, int count, float starSize, ui::Place place) {
    Object& row = ui::Box(parent, "Stars", place, {starSize * count, starSize});
    StarsPanel& panel = row.Add<StarsPanel>();
    for (int i = 0; i < count; ++i) {
        const ui::Place slot{.anchor = anchor::kLeft, .at = {starSize * i, 0}, .size = Vec2{starSize}};
        panel.stars.emplace_back(ui::Icon(row, "ui/star_empty", slot));
    }
    return panel;
}

void StarsPanel::ShowStars(int count) {
    // A count of 0 or less lights none, and one above the number of stars lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(i < count ? "ui/star" : "ui/star_empty");
}

void StarsPanel::PopStar(int count) {
    ShowStars(count);
    // Needs a count from 1 up to the number of stars; at() throws for 0.
    Object& star = stars.at(count - 1)->GetObject();
    star.SetScale(kPopFrom);
    // Five passes of half a second between 0.5 and 1.4 end at the large size after 2.5 seconds, so
    // a last tween brings the star back to 1.
    TweenScale(star, kPopTo, kPopSeconds).SetLoops(kPopPasses, LoopType::Yoyo).OnComplete([&star] {
        TweenScale(star, 1, kPopSeconds);
    });
}

Vec2 StarsPanel::GetStarPosition(int number) const {
    return stars.at(number - 1)->GetObject().WorldPosition();
}

}  // namespace vantorel
