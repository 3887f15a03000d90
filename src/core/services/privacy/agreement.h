#pragma once

#include <string_view>

#include "core/analytics/agreement_state.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// The question about usage data. Only an answer closes it.
class Agreement : public ui::Dialog {
    void Awake() override;
    Task<> AppearAnimation() override;

    void AddTobrin(Object& body);
    Task<> ShowTobrinWithTimeout();
    void AcceptAgreement();
    void NotAcceptAgreement();
    void Answer(AgreementState answer, std::string_view eventName);

    Ref<Object> tobrin;
};

namespace AgreementPopupOpener {
void OpenPopup();
}  // namespace AgreementPopupOpener

}  // namespace vantorel
