#pragma once

#include "core/events/game_event.h"

namespace vantorel {

/// What the prologue was waiting for has happened.
struct PrologNextStepGameEvent : GameEvent<> {};
struct PrologCompleteGameEvent : GameEvent<> {};

}  // namespace vantorel
