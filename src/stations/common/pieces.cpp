/*
 * Decides what a batch becomes once it is shared out. PiecesFor and DishesOn each build a closure
 * that fills one spot, and the oven and the machine run it from FillSpot.
 */
#include "stations/common/pieces.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace vantorel {

bool BatchPiece::TryPut() {
    if (!IngredientButton::TryPut()) return false;
    // Reached only once a plate has taken the piece; a refused one stays on its spot.
    GetObject().Destroy();
    return true;
}

Filling PiecesFor(SpotList& tray, PlateRack& plates, std::vector<PieceKind> kinds, int perKind) {
    std::vector<std::string> ingredients;
    for (const PieceKind& kind : kinds) ingredients.push_back(kind.ingredient);
    auto fill = [tray = Ref<SpotList>(tray), plates = Ref<PlateRack>(plates), kinds = std::move(kinds),
                 perKind](int index) {
        // With two kinds and `perKind` 2, spots 0 and 1 get the first kind, and 2 and 3 the
        // second. Spot 4 also gets the second, through the clamp. An empty `kinds` makes at()
        // throw.
        const PieceKind& kind = kinds.at(std::min(index / std::max(perKind, 1), static_cast<int>(kinds.size()) - 1));
        Object& piece = tray->At(index).spawnPoint->AddChild(kind.ingredient);
        MakeTappable(piece, kind.picture, kind.tapSize);
        tray->Occupy(index, piece.Add<BatchPiece>(*plates));
        kSoftShake.Play(PictureOf(piece));
    };
    return {std::move(fill), std::move(ingredients)};
}

Filling DishesOn(PlateRack& rack, std::string ingredient) {
    auto fill = [rack = Ref<PlateRack>(rack), ingredient](int index) { rack->StartDish(index, ingredient); };
    return {std::move(fill), {std::move(ingredient)}};
}

void PieceOven::Become(CookedState state) {
    BatchOven::Become(state);
    if (whileBaking) whileBaking->SetActive(IsLoaded() && (state == CookedState::raw || state == CookedState::cooked));
}

void PieceOven::FillSpot(int index) {
    filling.fill(index);
}

void DishMachine::FillSpot(int index) {
    filling.fill(index);
}

}  // namespace vantorel
