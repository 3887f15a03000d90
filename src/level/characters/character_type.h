#pragma once

#include "core/text/named_enum.h"

namespace vantorel {

// Names the characters that a customer's view can be built for.
NAMED_ENUM(CharacterType, FLYNN, MIKE, JENNY, MIA, LOUIE, OLLIE);

}  // namespace vantorel
