#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// The card "Pack", which sells the current lives pack and shows the chef when there is none left to sell.
void AddLivesPackCard(Object& parent, ui::Place place);

}  // namespace vantorel
