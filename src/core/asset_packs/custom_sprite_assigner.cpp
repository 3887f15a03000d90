/*
 * Asks the provider for the picture of one asset type and sets it on the Image of the same object;
 * if either is missing, it logs that and changes nothing.
 */
#include "core/asset_packs/custom_sprite_assigner.h"

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"

namespace vantorel {

void CustomSpriteAssigner::TryAssignSprite() {
    auto* image = GetObject().Get<Image>();
    if (!image) return LogError("[{}] ImageComponent is not assigned!", GetObject().Name());
    const auto sprite = Global<AddressableAssetsProvider>().GetAsset(assetType);
    if (!sprite) return LogWarning("Can`t get sprite by asset type {}", EnumName(assetType));
    image->SetSprite(*sprite);
}

}  // namespace vantorel
