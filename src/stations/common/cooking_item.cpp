/*
 * Runs single portions of food from the raw supply to a plate or the dustbin. `RawSpawner` puts an
 * item on a free pan and marks the pan occupied; the item drops in, cooks, then burns, and
 * `cookedType` decides what a tap does. Every way off the pan dismisses the timer and releases the
 * spot, so the supply can use it again.
 */
#include "stations/common/cooking_item.h"

#include <utility>

#include "core/model/level_data.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/level_events.h"
#include "stations/common/food_look.h"
#include "stations/common/plate_rack.h"

namespace vantorel {
namespace {

constexpr float kDropHeight = 0.4f;
constexpr float kDropScale = 0.5f;
constexpr float kGrowSeconds = 0.05f;
constexpr float kDropSeconds = 0.1f;
constexpr float kLandingShakeDelay = 0.15f;
// In seconds this is about 115 days, so the burn countdown still runs but no level lasts long
// enough to see its end.
constexpr float kNeverBurns = 9999999;

}  // namespace

void CookingItem::Awake() {
    canDoDoubleClick = true;
    look = Picture().Add<FoodLook>(traits.sprites, traits.smokesWhenCooked);
    // `Become` draws through `look`, so the picture has to be added first.
    Become(CookedState::raw);
    GetEvent<DestroyAllItemInRestaurant>().Subscribe(this, &CookingItem::ClearIfBurnt);
    AnimatePreCookingStart();
}

// The countdown does not hang on the tweens: a tap finishes those early.
void CookingItem::AnimatePreCookingStart() {
    Object& picture = Picture();
    picture.SetScale(kDropScale);
    picture.SetPosition({0, kDropHeight});
    TweenScale(picture, 1, kGrowSeconds, Ease::InOutSine);
    TweenPositionY(picture, 0, kDropSeconds, Ease::InOutSine);
    After(this, kDropSeconds, [this] { StartCookTimer(); });
    // The fall ends at 0.1 s, so a shake at 0.15 s starts on a picture that has already landed.
    After(this, kLandingShakeDelay, [this] { traits.landing.Play(Picture()); });
}

float CookingItem::CookSeconds() {
    // `PutOnPan` zeroes `firstSeconds` for all but a supply's first item, so later ones fall
    // through to the time of the station their own pan belongs to.
    if (traits.firstLevel.firstSeconds > 0 && OnFirstLevel()) return traits.firstLevel.firstSeconds;
    return place.pans->At(place.spawnIndex).station.value().CookTime();
}

float CookingItem::BurnSeconds() const {
    return !traits.firstLevel.burns && OnFirstLevel() ? kNeverBurns : ItemWithTimers::BurnSeconds();
}

Vec2 CookingItem::GetTimerPosition() const {
    if (traits.timer.side == TimerSide::OnItem) return ItemWithTimers::GetTimerPosition();
    return TimerPositionHelper::Of(GetObject()).GetTimerPosition(traits.timer.side, place.spawnIndex);
}

bool CookingItem::OnFirstLevel() const {
    return Level().CurrentLevelOfGame() == 1;
}

void CookingItem::OnCooked() {
    Become(CookedState::cooked);
    StartOverCookTimer();
}

void CookingItem::OnBurnt() {
    ReleaseTimer();
    Become(CookedState::overCooked);
    if (traits.opensSpotWhenBurnt) {
        const Spot& spot = place.pans->At(place.spawnIndex);
        if (spot.whileTaken) spot.whileTaken->SetActive(false);
        if (spot.whileFree) spot.whileFree->SetActive(true);
    }
    Level().ItemBurnt();
    if (traits.announcesBurn && Level().Data().SecondaryGoalType != SecondaryLevelGoalType::DontBurn) {
        GetEvent<ProductBurntEvent>().InvokeForGlobal();
    }
}

void CookingItem::Become(CookedState state) {
    cookedType = state;
    look->Show(state);
}

void CookingItem::SingleClick() {
    // Flight is checked first because `ThrowAway` does not set `cookedType` itself, and a burnt
    // item in the air could otherwise be thrown again. A cooked item that no plate takes goes on
    // to the refusal below and stays on its pan.
    if (IsInFlight() || (cookedType == CookedState::cooked && TryMoveToPlate())) return;
    if (cookedType == CookedState::overCooked) {
        ThrowAway(true);
    } else {
        InputDetection::SingleClick();
        PlayRefusal();
    }
}

bool CookingItem::TryMoveToPlate() {
    // The plate is asked before anything is undone, so a refusal leaves the item, its timer and
    // its pan as they were.
    if (!place.plates->Put(place.ingredient)) return false;
    Remove(CookedState::delivering);
    return true;
}

void CookingItem::DoubleClick() {
    InputDetection::DoubleClick();
    if (cookedType == CookedState::cooked || cookedType == CookedState::overCooked) {
        ThrowAway(traits.reportsDoubleTapThrow);
    }
}

void CookingItem::ThrowAway(bool report) {
    DismissTimer();
    // The pan is freed before the flight, so a new portion can go down while this one is still in
    // the air.
    place.pans->ReleasePoint(*this);
    look->Show(CookedState::trashed);
    FlyToDustbin(traits.smokesInDustbin, traits.throwSound);
    if (report) Level().ItemThrownToTrashbox();
}

void CookingItem::ClearIfBurnt() {
    // Each item hears the event, but raw and cooked ones stay. Clearing reports nothing to the
    // level, unlike a throw.
    if (cookedType == CookedState::overCooked) Remove(CookedState::trashed);
}

void CookingItem::Remove(CookedState state) {
    DismissTimer();
    place.pans->ReleasePoint(*this);
    TakeOff(state);
    // Destruction comes last, since the steps above still read this component's own fields.
    GetObject().Destroy();
}

RawSpawner::RawSpawner(SpotList& pans, PlateRack& plates, CookingTraits traits)
    : pans(pans), plates(plates), traits(std::move(traits)) {}

void RawSpawner::Awake() {
    // The supply places the timers for its whole row of pans once; each item later looks its own
    // up by side and `spawnIndex`.
    TimerPositionHelper::Of(GetObject()).PlaceGroup(traits.timer.side, *pans, traits.timer.offset);
}

bool RawSpawner::CanProduce() const {
    return pans->GetSpawnIndex().has_value();
}

void RawSpawner::SingleClick() {
    InputDetection::SingleClick();
    if (const std::optional<int> index = pans->GetSpawnIndex()) {
        PutOnPan(*index);
    } else {
        PlayRefusal();
    }
}

void RawSpawner::PutOnPan(int index) {
    Object& object = pans->At(index).spawnPoint->AddChild(traits.name);
    MakeTappable(object, {}, traits.tapSize);
    // A copy, so that dropping the quick first time for one item leaves the supply's own traits
    // whole.
    CookingTraits itemTraits = traits;
    // Only the first item that this supply puts down is quick.
    if (std::exchange(hasPut, true)) itemTraits.firstLevel.firstSeconds = 0;
    pans->Occupy(index, AddItem(object, itemTraits, {pans, index, plates, GetObject().Name()}));
}

CookingItem& RawSpawner::AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) {
    return object.Add<CookingItem>(itemTraits, std::move(place));
}

}  // namespace vantorel
