#pragma once

#include "core/prelude.h"

namespace engine {
class Object;
}

namespace vantorel {

/// Covers `parent` with one of the pictures that explain combos: 0 dishes served in a row, 1 the bar and its
/// countdown, 2 what each step pays. Throws for any other.
void AddPicturePage(Object& parent, int index);

}  // namespace vantorel
