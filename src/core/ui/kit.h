#pragma once

// Everything that a screen is declared with; see docs/ui.md. For source files: headers declare what they keep.
#include "core/layers.h"
#include "core/ui/buttons.h"
#include "core/ui/elements.h"
#include "core/ui/theme.h"
#include "core/ui/widgets.h"
