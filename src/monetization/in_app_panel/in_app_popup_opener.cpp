/*
 * Turns requests for the shop into one popup and gathers those that come while it is being made or
 * is on screen. The opener holds its current creator weakly, so it does not keep it alive. A
 * request goes to that creator while it takes requests; otherwise a new one is filled and handed
 * to the popup manager.
 */
#include "monetization/in_app_panel/in_app_popup_opener.h"

#include "core/popups/app_facade.h"
#include "core/popups/open_popup.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "monetization/in_app_panel/in_app_panel.h"

namespace vantorel {

// The callbacks wait here and not in the panel, which may be replaced before it has even been made.
class InAppPopupOpener::PopupCreator : public IPopupCreator {
public:
    // A null panel also describes the time before CreatePopup, when requests can still join, so
    // `released` is needed to tell that from the end.
    bool TakesRequests() const { return !released && (!panel || panel->State() == BasePopup::PopupState::OnScreen); }

    void SetData(const InAppPopupData& data) {
        tab = data.tabToShow;
        if (data.closeCallback) closeCallbacks.push_back(data.closeCallback);
        if (panel) panel->ShowTab(tab);
    }

    Task<Ref<IPopup>> CreatePopup() override {
        panel = Build(Scenes().Active().Root(), "InAppPanel", [](Object& root) {
                    root.Add<InAppPanel>();
                }).Require<InAppPanel>();
        panel->ShowTab(tab);
        co_return *panel;
    }

    void ReleasePopup() override {
        released = true;
        if (panel) panel->GetObject().Destroy();
        if (Runtime::Current().IsQuitting()) return;
        // The list is emptied before the first call, so a second release runs nothing again.
        // `released` is already set, so a callback that asks for the shop gets a new creator.
        for (const auto& callback : std::exchange(closeCallbacks, {})) Guarded(callback);
    }

private:
    InAppPanelTab tab{};
    std::vector<std::function<void()>> closeCallbacks;
    Ref<InAppPanel> panel;
    bool released = false;
};

void InAppPopupOpener::Init() {
    GetEvent<OpenInAppPanelEvent>().Subscribe(this, &InAppPopupOpener::OpenWithData);
}

void InAppPopupOpener::OpenWithData(const InAppPopupData& data) {
    if (const auto open = current.lock(); open && open->TakesRequests()) return open->SetData(data);

    const auto creator = std::make_shared<PopupCreator>();
    creator->SetData(data);
    // Set before OpenPopup, so a request raised during the opening joins this creator.
    current = creator;
    if (const auto manager = Global<AppFacade>().CurrentPopupManager()) {
        manager->OpenPopup(creator, PopupOpenMode::ChildReplace);
    } else {
        creator->ReleasePopup();
    }
}

}  // namespace vantorel
