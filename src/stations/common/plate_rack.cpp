/*
 * Grows dishes on plates by recipe. A tap on a supply offers its object's name to the rack, which
 * extends a dish that takes it or begins one on a free plate. A tapped dish tries to be delivered
 * first, and a second refused tap bins it.
 */
#include "stations/common/plate_rack.h"

#include "core/sound/sound_manager.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"

namespace vantorel {
namespace {

/// Above a supply's middle, where a pot's brim is.
constexpr Vec2 kSplashPoint{0, 0.3f};

}  // namespace

ReadyDish::ReadyDish(PlateRack& rack, int spawnIndex, int itemType)
    : Deliverable(rack, itemType, rack.Traits().delivery), rack(rack), spawnIndex(spawnIndex) {}

void ReadyDish::SingleClick() {
    if (IsInFlight()) return;
    // With this trait, the second tap bins the dish even if it could be delivered by now.
    if (rack->Traits().secondTapOnlyBins && doubleTapHandler.IsPending()) {
        DoubleClick();
        return;
    }
    if (TryDeliver()) return;
    if (doubleTapHandler.Tap()) {
        DoubleClick();
    } else {
        InputDetection::SingleClick();
        PlayRefusal();
    }
}

void ReadyDish::DoubleClick() {
    InputDetection::DoubleClick();
    LeaveSpot();
    FlyToDustbin(rack->Traits().smokesInDustbin);
    Level().ItemThrownToTrashbox();
}

bool ReadyDish::CanAddItem(std::string_view ingredient) const {
    return !IsInFlight() && rack->ResultOf(itemType, ingredient);
}

void ReadyDish::AddItem(std::string_view ingredient) {
    if (!CanAddItem(ingredient)) return;
    // CanAddItem has just found this recipe, so the optional holds a value. The type changes first
    // because the picture is looked up from it.
    itemType = *rack->ResultOf(itemType, ingredient);
    ShowPicture(rack->PictureOf(itemType));
    rack->Traits().added.Play(Picture());
    rack->ShakeFixture(spawnIndex);
    SoundManager::PlaySFXSound(AllAudioType::ChewSound);
}

bool PlateRack::Put(std::string_view ingredient) {
    // An empty optional stands for an empty plate, and equals the `dish` of recipes that begin
    // one.
    const bool canBegin = ResultOf(std::nullopt, ingredient).has_value();
    for (int index = 0; index < Count(); ++index) {
        ReadyDish* dish = DishAt(index);
        if (dish && dish->CanAddItem(ingredient)) {
            dish->AddItem(ingredient);
            return true;
        }
        // With plate 0 empty and plate 1 holding a dish that takes the ingredient, this begins a
        // new dish on plate 0. Without the trait, plate 1 gets it.
        if (traits.fillsInPlateOrder && !At(index).item && canBegin) {
            StartDish(index, ingredient);
            return true;
        }
    }
    const std::optional<int> freePlate = GetSpawnIndex();
    if (!freePlate || !canBegin) return false;
    StartDish(*freePlate, ingredient);
    return true;
}

ReadyDish& PlateRack::StartDish(int index, std::string_view ingredient) {
    const int itemType = ResultOf(std::nullopt, ingredient).value();
    Object& object = At(index).spawnPoint->AddChild(traits.name);
    MakeTappable(object, PictureOf(itemType), traits.delivery.tapSize);
    ReadyDish& dish = object.Add<ReadyDish>(*this, index, itemType);
    Occupy(index, dish);
    SoundManager::PlaySFXSound(AllAudioType::ChewSound);
    return dish;
}

ReadyDish* PlateRack::DishAt(int index) const {
    // The cast is unchecked, so nothing but a ReadyDish may occupy a rack's spot. StartDish keeps
    // to that.
    return static_cast<ReadyDish*>(At(index).item.Get());
}

std::optional<int> PlateRack::ResultOf(std::optional<int> dish, std::string_view ingredient) const {
    for (const Recipe& recipe : traits.recipes) {
        // The first match wins, so the order of the recipes matters if two share a dish and an
        // ingredient.
        if (recipe.dish == dish && recipe.ingredient == ingredient) return recipe.result;
    }
    return std::nullopt;
}

Sprite PlateRack::PictureOf(int dish) const {
    return menu.IconOf(dish);
}

void IngredientButton::SingleClick() {
    InputDetection::SingleClick();
    if (!splash.empty()) {
        // Made at the first tap and replayed from then on.
        if (!splashing) splashing = AddEffect(GetObject(), splash, kSplashPoint);
        splashing->Play();
    }
    if (!TryPut()) PlayRefusal();
}

bool IngredientButton::TryPut() {
    return plates->Put(GetObject().Name());
}

}  // namespace vantorel
