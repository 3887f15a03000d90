#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The picture of the main menu: the three restaurants, their guests and the logo, which may make an entrance.
void AddMenuStreet(Object& canvas, bool logoAnimation);

}  // namespace vantorel
