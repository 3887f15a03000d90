#pragma once

#include <optional>

#include "core/popups/base_popup.h"
#include "core/ui/buttons.h"
#include "engine/tasks/task.h"

namespace vantorel::ui {

struct DialogLook {
    /// A text key; empty for a title that is set later.
    std::string_view title;
    /// Of the whole panel. Keep within 1800 x 940, so that the ribbon is on the screen too, and within 890 high
    /// where the lobby's counters stay in view over it.
    Vec2 size{960, 700};
    Tint tint = Tint::Blue;
    bool closeButton = true;
};

/// Something that stays in view over dialogs, as the lobby's counters do under a popup that shows them. A dialog
/// stands low enough for its ribbon to leave it in sight, where the screen has room, so that what flies to it lands
/// where the player sees it.
class StaysOverDialogs : public Component {
public:
    /// Where it stands once it is at rest, in world units; none while it is kept out of view.
    virtual std::optional<Rect> RestingRect() const = 0;
};

/// The standard window: a cream panel under a title ribbon, over the dimmed scene. It takes no taps while it comes
/// or goes. A popup gets one through Dialog; other screens may use it alone.
class DialogFrame : public Component {
public:
    /// Makes `root` a canvas and builds the frame on it.
    static DialogFrame& Make(Object& root, const DialogLook& look);

    /// Makes the panel just high enough for a row, column or grid in its body.
    void FitHeightTo(Object& layout);

    Task<> Appear();
    Task<> Disappear();
    /// Disappears, and then destroys its object.
    Task<> Dismiss();

    Ref<Object> panel;
    /// The cream area inside the rim and below the ribbon.
    Ref<Object> body;
    Ref<Label> title;
    /// Empty without a close button.
    Ref<PushButton> close;

private:
    Task<> Play(float opacity, float scale, float seconds, Ease ease);
    /// Moves the panel down as far as the screen allows, until its ribbon clears what stays over dialogs.
    void KeepRibbonBelowWhatStaysOver();

    Tween playing;
    /// It holds a button that spends, and so waits after it has come up.
    bool spends = false;
    /// Counts the animations begun, so that one that ends late knows whether another has begun since.
    int plays = 0;
};

/// A popup in the standard frame. Call MakeFrame in Awake and fill what it returns.
class Dialog : public BasePopup {
protected:
    /// Returns the frame's body. The close button calls CloseButtonClick.
    Object& MakeFrame(const DialogLook& look);
    DialogFrame& Frame() const { return frame; }

    Task<> AppearAnimation() override { return frame->Appear(); }
    Task<> ClosingAnimation() override { return frame->Disappear(); }

private:
    Ref<DialogFrame> frame;
};

}  // namespace vantorel::ui
