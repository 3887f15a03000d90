/*
 * Waits until the agreement state is decided, then updates the advertising service's consent
 * information and shows its form if required.
 */
#include "monetization/ads/ad_consent.h"

#include "core/analytics/agreement_state.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "platform/advertising.h"

namespace vantorel {

Task<> AdMobManager::Start() {
    // The flag is set before the first wait, so a call made while another is still waiting also
    // returns at once.
    if (std::exchange(started, true)) co_return;
    co_await Until([] { return AgreementStateHolder::State() != AgreementState::Undefined; });
    auto& service = Global<platform::Advertising>();
    const platform::ConsentRequest request{.underAgeOfConsent = false, .testDevices = {"TEST-DEVICE-HASHED-ID"}};
    const Task<std::string> updating = service.UpdateConsentInformation(request);
    std::string error = co_await updating;
    // An empty text means success; a failed update skips the form, and its own error is logged.
    if (error.empty()) error = co_await service.ShowConsentFormIfRequired();
    if (!error.empty()) LogError("{}", error);
}

}  // namespace vantorel
