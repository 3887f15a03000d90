#pragma once

#include "core/prelude.h"
#include "engine/base/owner.h"

namespace vantorel {

/// Feeds the piggy bank from every lost level, as its config says, for as long as the run lasts. Start-up makes it;
/// the level only announces that a lost level is paid.
class PiggyBankFeeding : public Owner {
public:
    PiggyBankFeeding();
};

}  // namespace vantorel
