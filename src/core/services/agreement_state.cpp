/*
 * Keeps the player's answer as an integer in the save; a stored number that is neither Accepted
 * nor Declined reads as Undefined.
 */
#include "core/services/agreement_state.h"

#include "core/save/constant.h"
#include "core/save/gprefs.h"

namespace vantorel::AgreementStateHolder {

AgreementState State() {
    const auto stored = static_cast<AgreementState>(GPrefs::GetInt(Constant::Agreement));
    const bool answered = stored == AgreementState::Accepted || stored == AgreementState::Declined;
    return answered ? stored : AgreementState::Undefined;
}

void SetState(AgreementState state) {
    // Undefined is ignored, so an answer once given can be changed but not taken back here.
    if (state != AgreementState::Undefined) GPrefs::SetInt(Constant::Agreement, static_cast<int>(state));
}

bool IsAgreementAccepted() {
    return State() == AgreementState::Accepted;
}

}  // namespace vantorel::AgreementStateHolder
