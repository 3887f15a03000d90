#pragma once

#include "core/prelude.h"
#include "engine/base/owner.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// The advertising consent form; reached as Global<AdMobManager>().
class AdMobManager : public Owner {
public:
    /// Shows the form if the service requires it, once the game's own question about usage data has been answered.
    /// Only the first call of a run counts. Errors are only logged.
    Task<> Start();

private:
    bool started = false;
};

}  // namespace vantorel
