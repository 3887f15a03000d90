/*
 * Keeps the player's consent as one integer in the save store, with no copy in memory, so each
 * question reads the store anew.
 */
#include "core/analytics/agreement_state.h"

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"

namespace vantorel::AgreementStateHolder {

AgreementState State() {
    const auto stored = static_cast<AgreementState>(GPrefs::GetInt(SaveKeys::Agreement));
    // Any other number, such as 0 or 2, counts as no answer, so callers meet only the three named
    // values.
    const bool answered = stored == AgreementState::Accepted || stored == AgreementState::Declined;
    return answered ? stored : AgreementState::Undefined;
}

void SetState(AgreementState state) {
    if (state != AgreementState::Undefined) GPrefs::SetInt(SaveKeys::Agreement, static_cast<int>(state));
}

bool IsAgreementAccepted() {
    return State() == AgreementState::Accepted;
}

}  // namespace vantorel::AgreementStateHolder
