#pragma once

namespace engine {}

/// Game code uses the engine's names unqualified.
namespace vantorel {
using namespace engine;
}
