/*
 * Builds the notices that stand between the player and the game: no internet, update, maintenance
 * and a message box. Each function fills in a NoticeLook, lets Notice::Show build the common
 * frame, picture and text, and adds its own button if it has one. The caller gets the root object.
 * Where a notice can be closed, its buttons end in Notice::Close, which fades it out, destroys it
 * and then calls back.
 */
#include "screens/gate_screens.h"

#include "core/services/links.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "screens/loading.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1040, 760};
constexpr Vec2 kButtonSize{460, 120};
constexpr float kLoadingBarHeight = 120;

struct NoticeLook {
    std::string name;
    ui::DialogLook frame;
    Sprite picture;
    std::string_view text;
};

/// A picture, a text and room for a button, in the standard frame.
class Notice : public Component {
public:
    static Notice& Show(Object& parent, const NoticeLook& look) {
        Object& root = parent.AddChild(look.name);
        // Under the loading screen, which may still be fading away.
        root.SetSorting(layer::kLoading, -1);
        Notice& notice = root.Add<Notice>();
        notice.frame = ui::DialogFrame::Make(root, look.frame);
        // There is a close button only on some frames. Closing by it passes no callback, so on the
        // no-internet screen it does not retry.
        if (notice.frame->close) notice.frame->close->OnTap(&notice, [&notice] { notice.Close({}); });
        notice.column = ui::Column(notice.frame->body, 16);
        ui::Icon(notice.column, look.picture, {.size = {360, 240}});
        ui::Text(notice.column, look.text, ui::kBody, {.size = {880, 180}});
        notice.frame->Appear();
        return notice;
    }

    /// A bar that loads the main menu again when full; it stops as the notice is closed.
    void AddSelfRunningBar() { bar = AddLoadingBar(*column, {}, kButtonSize.x * 2); }

    ui::PushButton& AddButton(std::string name, Sprite icon, std::string_view key) {
        // An empty sprite, as from the message box, gives a button with text alone.
        if (!icon) return ui::TextButton(column, std::move(name), key, ui::Tint::Green, {.size = kButtonSize});
        return ui::IconTextButton(column, std::move(name), icon, key, ui::Tint::Green, {.size = kButtonSize});
    }

    Task<> Close(std::function<void()> closed) {
        // The bar stops first, or it could fill up and load the main menu while the frame is still
        // disappearing.
        if (bar) bar->SetEnabled(false);
        co_await frame->Disappear();
        GetObject().Destroy();
        // Comes last, so that whatever it opens does so after the notice has been told to go. It
        // may be empty.
        if (closed) closed();
    }

private:
    Ref<ui::DialogFrame> frame;
    Ref<Object> column;
    Ref<Loading> bar;
};

}  // namespace

Object& AddNoInternetScreen(Object& parent, std::function<void()> retry, bool closable, bool retriesByItself) {
    // The bar gets room of its own: the panel grows from 760 to 880 in height.
    const Vec2 size = kPanelSize + Vec2{0, retriesByItself ? kLoadingBarHeight : 0};
    Notice& notice = Notice::Show(parent, {"NoInternet",
                                           {"no_internet_title", size, ui::Tint::Red, closable},
                                           "dialogs/no_internet",
                                           "no_internet_text"});
    if (retriesByItself) notice.AddSelfRunningBar();
    notice.AddButton("Retry", "ui/retry", "no_internet_retry").OnTap(&notice, [&notice, retry] {
        notice.Close(retry);
    });
    return notice.GetObject();
}

Object& AddGameUpdateCanvas(Object& parent) {
    Notice& notice = Notice::Show(
        parent,
        {"GameUpdateCanvas", {"update_title", kPanelSize, ui::Tint::Blue, false}, "dialogs/update", "update_text"});
    // The tap does not close the notice, and the frame is not closable either, so the notice stays
    // up when the player comes back.
    notice.AddButton("Update", "ui/cart", "update_button").OnTap(&notice, NativeReviewUIInvoker::ShowReviewUI);
    return notice.GetObject();
}

Object& AddMainteinanceCanvas(Object& parent, int value) {
    // There is no button here, so the panel is lower by the height of one: 760 - 120 = 640.
    const Vec2 size = kPanelSize - Vec2{0, kButtonSize.y};
    // Only 1 can be closed. Any other value, 0 included, gives a notice that cannot, so the caller
    // must leave out the call when there is no maintenance.
    const ui::DialogLook frame{"maintenance_title", size, ui::Tint::Gold, value == 1};
    return Notice::Show(parent, {"MainteinanceCanvas", frame, "dialogs/maintenance", "maintenance_text"}).GetObject();
}

Object& AddMessageBox(Object& parent, std::string_view titleKey, std::string_view textKey,
                      std::function<void()> closed) {
    Notice& notice =
        Notice::Show(parent, {"MessageBox", {titleKey, kPanelSize, ui::Tint::Red, false}, "ui/warning", textKey});
    notice.AddButton("Ok", {}, "message_ok").OnTap(&notice, [&notice, closed] { notice.Close(closed); });
    return notice.GetObject();
}

}  // namespace vantorel
