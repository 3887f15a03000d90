#pragma once

#include "core/prelude.h"

namespace vantorel {

/// Cross-promotion; reached as Global<XpromoManager>(). There are no campaigns yet.
class XpromoManager {
public:
    /// Shows the current campaign, if one is ready.
    void ShowPopup() {}
};

}  // namespace vantorel
