#pragma once

#include "core/ui/buttons.h"

namespace vantorel {

/// A square button whose picture rises over its top edge, with a caption along its foot.
ui::PushButton& AddPictureButton(Object& parent, std::string name, Sprite picture, std::string_view captionKey,
                                 ui::Tint tint, Vec2 size);

}  // namespace vantorel
