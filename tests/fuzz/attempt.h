#pragma once

#include "core/text/parse.h"

namespace vantorel {

/// Runs a reader over the fuzzer's input: a clear error for bad input is the answer looked for, and anything else,
/// a crash or another exception, is the fault.
void Attempt(auto read) {
    try {
        read();
    } catch (const FormatError&) {
    }
}

}  // namespace vantorel
