#pragma once

namespace vantorel::PrologDataUtils {

/// Until the prologue is built, it counts as complete.
bool IsPrologComplete();

}  // namespace vantorel::PrologDataUtils
