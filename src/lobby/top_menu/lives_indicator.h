#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// The counter "Lives": a heart with their number, and the time until the next one or until unlimited lives end.
/// A tap on it opens the lives panel.
Object& AddLivesIndicator(Object& parent, ui::Place place = {});

}  // namespace vantorel
