#pragma once

#include "core/prelude.h"

namespace vantorel {

enum class AgreementState { Declined = -1, Undefined = 0, Accepted = 1 };

/// The player's answer to the question about usage data. It lives in the save store alone, so it is right at once
/// when the store is loaded or replaced.
namespace AgreementStateHolder {

AgreementState State();
/// An answer cannot be taken back: Undefined is ignored.
void SetState(AgreementState state);
bool IsAgreementAccepted();

}  // namespace AgreementStateHolder
}  // namespace vantorel
