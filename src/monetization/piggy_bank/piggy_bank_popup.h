#pragma once

#include "core/popups/reopening_opener.h"
#include "core/tuning.h"
#include "core/ui/elements.h"
#include "monetization/piggy_bank/piggy_bank_state.h"

namespace vantorel {

/// Opens the piggy bank from its lobby button, and by itself at lobby start once the bank can be bought, at most once
/// in 16 minutes, in one run or across runs.
class PiggyBankPopupOpener final : public ReopeningPopupOpener {
public:
    PiggyBankPopupOpener()
        : ReopeningPopupOpener(piggy_bank::kLastOpenedKey, OpenedStamp::TicksSince1970, Tuning::PiggyBankReopenMinutes,
                               FirstInRun::WaitsForGap) {}

    std::shared_ptr<IPopupCreator> GetPopupCreator() override;

private:
    bool HasOffer() override;
};

/// The lobby's button "PiggyBankButton", 190 x 210: shown from the 16th win, with the bank's fill towards its next
/// step.
void AddPiggyBankButton(Object& parent, ui::Place place);

}  // namespace vantorel
