/*
 * Supplies the season's pieces for the screens of won and lost levels. AddSeasonCard builds the
 * card and puts two components on it: one rewrites the amount when the season reports an update,
 * the other flies a snowflake onto the card. The lost level's view creates its icon when enabled
 * and destroys it when disabled, so icons don't pile up. The card needs the Christmas season,
 * while that icon appears for any active one.
 */
#include "level_rules/screens/season_card.h"

#include "core/services/season_events.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

/// The running Christmas season, if any.
ISeasonEvent* Christmas() {
    ISeasonsService& seasons = Global<ISeasonsService>();
    return seasons.HasActiveSeason() ? seasons.TryGetSeason(SeasonType::Christmas) : nullptr;
}

}  // namespace

void SeasonsCardView::Awake() {
    GetEvent<SeasonUpdatedEvent>().Subscribe(this, [this](const SeasonUpdateEventArgs& args) {
        if (args.seasonType == SeasonType::Christmas) Refresh();
    });
}

void SeasonsCardView::Refresh() {
    // Without a label or a season the text stays as it is, as when OnEnable comes before Bind.
    if (const ISeasonEvent* season = Christmas(); season && count) {
        count->SetText(fmt::format("+{}", season->CollectableReward()));
    }
}

Routine SeasonCollectableView::Fly() {
    // All four refs have to be set by the time this runs; with one empty there is no flight.
    if (!collectable || !startPoint || !middlePoint || !endPoint) co_return;
    collectable->SetActive(false);
    co_await Seconds(delay);
    // Read after the wait, since the points are children of the card and move with it while it is
    // dealt.
    const Vec2 start = startPoint->WorldPosition();
    collectable->SetWorldPosition(start);
    collectable->SetActive(true);
    TweenPath(*collectable, {middlePoint->WorldPosition(), endPoint->WorldPosition()}, PathType::CatmullRom, duration,
              ease);
}

Object* AddSeasonCard(Object& hand, int seasonCoins, float delay) {
    // The null also tells the caller to leave the hand where it is.
    if (seasonCoins <= 0 || !Christmas()) return nullptr;
    // Dealt like the others, mirrored to the right of the coins.
    Object& card = ui::Panel(hand, "SeasonCard", "seasons/card_season", {});
    card.SetPosition({0, 0});
    card.SetRotation(60 - 12);
    card.SetScale(0);
    TweenPosition(card, {336, 97.5f}, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenRotation(card, -12, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenScale(card, 0.95f, 0.5f, Ease::OutBack).SetDelay(delay);
    Object& icon = ui::Icon(card, "seasons/snowflake", {.at = {0, 32}, .size = {136, 136}}).GetObject();
    Label& amount = ui::Value(card, "Amount", ui::Sized(ui::kTitle, 48), {.at = {0, -80}, .size = {168, 64}});
    amount.SetText(fmt::format("+{}", seasonCoins));
    card.Add<SeasonsCardView>().Bind(amount);

    // A collectable drops onto the card from above as it lands.
    auto& flight = card.Add<SeasonCollectableView>();
    flight.startPoint = card.AddChild("FlightStart", {120, 520});
    flight.middlePoint = card.AddChild("FlightMiddle", {160, 240});
    flight.endPoint = icon;
    flight.collectable = ui::Icon(card, "seasons/snowflake", {.size = {110, 110}}).GetObject();
    flight.collectable->SetName("FlyingCollectable");
    // The deal ends 0.5 s after `delay`, so with 0.65 the collectable sets off at 1.15 s, when the
    // card has come to rest.
    flight.delay = delay + 0.5f;
    return &card;
}

// The icon of a lost level.

LevelFailedGameEventView& LevelFailedGameEventView::Add(Object& parent) {
    Object& root = ui::Box(parent, "GameEventIcons", {.anchor = anchor::kTopLeft, .at = {8, -8}, .size = {120, 120}});
    return root.Add<LevelFailedGameEventView>();
}

void LevelFailedGameEventView::OnEnable() {
    // Tested only on enabling: a season that starts or ends while the screen is up makes no
    // difference until the next time.
    if (!Global<ISeasonsService>().HasActiveSeason()) return;
    // The icons stand on this object, which is their root.
    Object& icon = ui::Icon(GetObject(), "seasons/snowflake", {.size = {110, 110}}).GetObject();
    icon.SetName("SeasonEvent");
    spawnedObjects.emplace_back(icon);
}

void LevelFailedGameEventView::OnDisable() {
    for (const Ref<Object>& icon : spawnedObjects) {
        if (icon) icon->Destroy();
    }
    spawnedObjects.clear();
}

}  // namespace vantorel
