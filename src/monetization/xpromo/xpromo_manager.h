#pragma once

#include "core/prelude.h"

namespace vantorel {

/// Cross-promotion; reached as Global<XpromoManager>(). There are no campaigns yet.
class XpromoManager {
public:
    /// Shows the current campaign, if one is ready.
    void ShowPopup() {}
};

/// The full-screen cross-promotion that may follow a purchase in the shop. There are no campaigns yet.
class XpromoV2Manager {
public:
    void ShowPopup() {}
};

}  // namespace vantorel
