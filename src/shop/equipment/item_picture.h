#pragma once

#include "core/ui/elements.h"
#include "shop/equipment/catalogue.h"

namespace vantorel {

/// An item as it looks at an upgrade level, fitted into `place`. All its levels come out at the same scale.
Object& AddItemPicture(Object& parent, const ItemPicture& picture, int level, ui::Place place);
/// The tinted recess in which a picture stands.
Object& AddPictureWell(Object& parent, Color accent, ui::Place place);

}  // namespace vantorel
