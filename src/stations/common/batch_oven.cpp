/*
 * Carries one batch through raw, cooked, burnt and thrown, with `Become` keeping the state and the
 * picture in step. `Load` starts the cook timer, whose end starts the burn timer; serving or
 * throwing releases whichever is running. Both ways out finish in `Empty`, which makes the oven
 * loadable again.
 */
#include "stations/common/batch_oven.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tween.h"
#include "stations/common/dustbin.h"
#include "stations/common/food_look.h"

namespace vantorel {

void BatchOven::Awake() {
    MealCreator::Awake();
    canDoDoubleClick = true;
    if (traits.loadsItself) After(this, kSelfStartDelay, [this] { Load(); });
}

bool BatchOven::Load() {
    if (IsLoaded() || IsInFlight()) return false;
    Object& food = GetObject().AddChild("Batch", traits.batchPosition);
    food.Add<SpriteRenderer>();
    batch = food.Add<FoodLook>(traits.sprites, false);
    kFirmShake.Play(food);
    Become(CookedState::raw);
    StartCookTimer();
    return true;
}

void BatchOven::SingleClick() {
    if (traits.loadsOnlyFromSupply && !IsLoaded()) return;
    if (Load() || TryTakeOut()) return;
    // What is left for the refusal is a raw batch, a cooked one with no free spot, or one already
    // flying, whose trashed state matches neither serving nor throwing.
    if (cookedType == CookedState::overCooked) {
        ThrowAway(true);
    } else {
        PlayRefusal();
    }
}

void BatchOven::DoubleClick() {
    if (traits.doubleTapAlwaysThrows) {
        ThrowAway(true);
        return;
    }
    InputDetection::DoubleClick();
    // Raw also stands for an empty oven, so this leaves both alone.
    if (cookedType != CookedState::raw) ThrowAway(false);
}

float BatchOven::CookSeconds() {
    return traits.station.CookTime();
}

void BatchOven::OnCooked() {
    Become(CookedState::cooked);
    // The burn countdown starts even in an oven that serves itself, since `TryTakeOut` fails when
    // no spot is free.
    StartOverCookTimer();
    if (traits.loadsItself) TryTakeOut();
}

void BatchOven::OnCupTaken() {
    if (traits.loadsItself) Load();
}

void BatchOven::OnBurnt() {
    Become(CookedState::overCooked);
    Level().ItemBurnt();
}

void BatchOven::Become(CookedState state) {
    cookedType = state;
    if (batch) batch->Show(state);
}

bool BatchOven::TryTakeOut() {
    if (cookedType != CookedState::cooked || !HasFreeSpot()) return false;
    ReleaseTimer();
    Empty();
    CreateCups();
    SoundManager::PlaySFXSound(AllAudioType::ChewSound);
    return true;
}

void BatchOven::ThrowAway(bool report) {
    if (!IsLoaded() || IsInFlight()) return;
    ReleaseTimer();
    Become(CookedState::trashed);
    CompleteTweens(batch->GetObject());
    Dustbin::Of(GetObject()).Swallow(batch->GetObject(), traits.throwSeconds);
    // Emptying waits out the flight, because the dustbin is still moving the batch's object until
    // then.
    After(this, traits.throwSeconds, [this] { Empty(); });
    if (report) Level().ItemThrownToTrashbox();
}

void BatchOven::Empty() {
    if (batch) batch->GetObject().Destroy();
    batch = nullptr;
    Become(CookedState::raw);
}

void BatchSupply::SingleClick() {
    InputDetection::SingleClick();
    if (!oven->LoadFromSupply()) PlayRefusal();
}

}  // namespace vantorel
