#include "stations/common/batch_oven.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tween.h"
#include "stations/common/dustbin.h"
#include "stations/common/food_look.h"

namespace vantorel {
namespace {

constexpr float kSelfStartDelay = 0.2f;
constexpr float kThrowSeconds = 1.5f;

}  // namespace

void BatchOven::Awake() {
    MealCreator::Awake();
    canDoDoubleClick = true;
    if (traits.automatic) After(this, kSelfStartDelay, [this] { Load(); });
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
    if (Load()) return;
    if (cookedType == CookedState::cooked && HasFreeSpot()) {
        Serve();
    } else if (cookedType == CookedState::overCooked) {
        DoubleClick();
    } else {
        PlayRefusal();
    }
}

void BatchOven::DoubleClick() {
    if (!IsLoaded() || IsInFlight()) return;
    ReleaseTimer();
    Become(CookedState::trashed);
    CompleteTweens(batch->GetObject());
    Dustbin::Of(GetObject()).Swallow(batch->GetObject(), kThrowSeconds);
    After(this, kThrowSeconds, [this] { Empty(); });
    Level().ItemThrownToTrashbox();
}

float BatchOven::CookSeconds() {
    return traits.station.CookTime();
}

void BatchOven::OnCooked() {
    Become(CookedState::cooked);
    if (traits.automatic && HasFreeSpot()) {
        Serve();
    } else {
        StartOverCookTimer();
    }
}

void BatchOven::OnBurnt() {
    Become(CookedState::overCooked);
    Level().ItemBurnt();
}

void BatchOven::OnCupTaken() {
    if (traits.automatic) Load();
}

void BatchOven::Become(CookedState state) {
    cookedType = state;
    batch->Show(state);
}

void BatchOven::Serve() {
    ReleaseTimer();
    Empty();
    CreateCups();
    SoundManager::PlaySFXSound(AllAudioType::ChewSound);
}

void BatchOven::Empty() {
    if (batch) batch->GetObject().Destroy();
    batch = nullptr;
    cookedType = CookedState::raw;
}

void BatchSupply::SingleClick() {
    InputDetection::SingleClick();
    if (oven->IsAutomatic() || !oven->Load()) PlayRefusal();
}

}  // namespace vantorel
