#pragma once

#include "core/prelude.h"

namespace vantorel {

/// The cloud save; reached as Global<DatabaseManager>(). Nobody can sign in yet.
class DatabaseManager {
public:
    /// Uploads the save store, if the player is signed in.
    void UpdateData() {}
};

}  // namespace vantorel
