#pragma once

#include "core/prelude.h"

namespace vantorel {

/// Gives the local store, advertising and sharing services their screens. Other backends bring their own.
void AttachSystemScreens();

}  // namespace vantorel
