#pragma once

#include <variant>

#include "core/prelude.h"

namespace vantorel {

enum class OperationState { Idle, InProgress, Success, Canceled, Failed };

/// How a call to an outside service ended, and what it brought back.
template <class T = std::monostate>
struct OperationResult {
    OperationState State = OperationState::Idle;
    T Payload{};
};

}  // namespace vantorel
