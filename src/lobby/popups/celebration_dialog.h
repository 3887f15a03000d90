#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// A popup in which the head chef cheers beside a picture, under falling confetti.
class CelebrationDialog : public ui::Dialog {
protected:
    struct Parts {
        /// Empty, with rays behind it.
        Object& picture;
        Label& message;
    };

    /// Call it in Awake. The button "Continue" and the cross both call CloseButtonClick.
    Parts MakeCelebration(std::string_view titleKey);
};

}  // namespace vantorel
