#pragma once

#include "core/events/in_app_events.h"
#include "core/popups/popup_opener.h"

namespace vantorel {

/// Answers OpenInAppPanelEvent. A request while the panel is open only switches its tab. Every request's close
/// callback runs once, however the panel goes, and at once where it cannot open.
class InAppPopupOpener : public PopupOpener {
public:
    void Init() override;

private:
    class PopupCreator;
    void OpenWithData(const InAppPopupData& data);

    std::weak_ptr<PopupCreator> current;
};

}  // namespace vantorel
