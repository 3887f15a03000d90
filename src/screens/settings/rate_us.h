#pragma once

#include "core/popups/popup_opener.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// Asks whether the player enjoys the game: yes leads to the store, no to a feedback form.
class RateUs : public ui::Dialog {
public:
    /// Puts the question off for some more levels.
    void CloseButtonClick() override;

private:
    void Awake() override;
    void AddQuestion(Object& body);
    void AddFeedbackForm(Object& body);
    void EnjoyingTheGame();
    void NotEnjoyingTheGame();
    /// Closes the popup for good.
    void Answer();

    Ref<Object> form1;
    Ref<Object> form2;
};

/// Offers the popup at 8 levels won and 7 levels after each dismissal, until it is answered.
class RateUsPopupOpener : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
};

}  // namespace vantorel
