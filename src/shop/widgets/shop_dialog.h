#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// A window of the shop that is no popup, so that it stays open under whatever the in-app panel does to popups.
class ShopDialog : public Component {
protected:
    /// Call it in Awake. Shows the frame, and returns its body. The close button calls Dismiss.
    Object& Open(const ui::DialogLook& look);
    /// Fades the window and destroys its object.
    Task<> Close();
    virtual void Dismiss() { Close(); }

    Ref<ui::DialogFrame> frame;
};

}  // namespace vantorel
