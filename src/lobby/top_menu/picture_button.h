#pragma once

#include "core/asset_packs/assets_provider.h"
#include "core/ui/buttons.h"

namespace vantorel {

/// A square button whose picture, which is the asset pack's, rises over its top edge, with a caption along its foot.
ui::PushButton& AddPictureButton(Object& parent, std::string name, CustomAssetType picture, std::string_view captionKey,
                                 ui::Tint tint, Vec2 size);

}  // namespace vantorel
