/*
 * Pairs a popup, which shows and closes a StoryPanel that it holds by reference, with an opener
 * that says whether it is due and supplies its creator.
 */
#pragma once

#include "core/popups/base_popup.h"
#include "core/popups/popup_opener.h"

namespace vantorel {

class StoryPanel;

/// The chef's greeting.
class TobrinSayHiPopup : public BasePopup {
private:
    void Awake() override;
    Task<> AppearAnimation() override;
    Task<> ClosingAnimation() override;

    Ref<StoryPanel> panel;
};

/// For the lobby's start-up queue.
class TobrinSayHiPopupOpener : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
};

}  // namespace vantorel
