#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// A window of the shop that is no popup, so that it stays open under whatever the in-app panel does to popups.
class ShopDialog : public Component {
protected:
    /// Call it in Awake. Shows the frame, and returns its body.
    Object& Open(const ui::DialogLook& look);
    virtual void CloseButtonClick() { frame->Dismiss(); }

    Ref<ui::DialogFrame> frame;
};

}  // namespace vantorel
