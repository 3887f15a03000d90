/*
 * Puts a tappable cup on each free spot, and passes the spot list's release signal to a hook that
 * derived machines override.
 */
#include "stations/common/meal_creator.h"

#include "engine/scene/object.h"

namespace vantorel {

void MealCreator::Awake() {
    cups->released.Subscribe(this, &MealCreator::OnCupTaken);
}

void MealCreator::CreateCups() {
    for (int index = 0; index < cups->Count(); ++index) {
        if (!cups->At(index).item) FillSpot(index);
    }
}

void MealCreator::FillSpot(int index) {
    Object& object = cups->At(index).spawnPoint->AddChild(cup.name);
    MakeTappable(object, cup.picture, cup.delivery.tapSize);
    // Occupying comes last, because it needs the finished item.
    cups->Occupy(index, object.Add<Deliverable>(*cups, cup.itemType, cup.delivery));
}

}  // namespace vantorel
