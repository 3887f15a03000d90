#pragma once

#include "core/asset_packs/assets_provider.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Puts the active asset pack's picture on the Image of its object, which keeps its own when the pack has none.
class CustomSpriteAssigner : public Component {
public:
    explicit CustomSpriteAssigner(CustomAssetType assetType) : assetType(assetType) {}

    /// Runs by itself at the start, but not when another pack becomes active.
    void TryAssignSprite();

private:
    void Start() override { TryAssignSprite(); }

    CustomAssetType assetType;
};

}  // namespace vantorel
