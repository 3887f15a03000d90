#pragma once

#include "core/popups/popup.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The base of every modal window. It sits on the popup's root object.
class BasePopup : public Component, public IPopup {
public:
    enum class PopupState { NotShown, OnScreen, Hidden };

    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    void SetScene(Scene& scene, int depth) override;

    /// Hides the popup and then tells its manager that the player closed it. A second call meanwhile does nothing.
    Task<> HideWithEvent();
    /// What the close button does.
    virtual void CloseButtonClick() { HideWithEvent(); }

    /// OnScreen lasts from the start of the appear animation to the start of the closing one.
    PopupState State() const { return state; }
    /// From the player's closing until the popup is shown again. Its buttons should do nothing then.
    bool IsClosing() const { return closing; }

protected:
    virtual Task<> AppearAnimation() { return {}; }
    virtual Task<> ClosingAnimation() { return {}; }
    /// After the closing animation, before the object is switched off.
    virtual void BeforeClose() {}

private:
    Task<> Hide();

    PopupState state = PopupState::NotShown;
    Task<> hiding;
    bool closing = false;
};

}  // namespace vantorel
