/*
 * Initialises the registered openers once and queues the start-up offers in list order.
 */
#include "core/popups/popup_opener.h"

#include "core/popups/open_popup.h"

namespace vantorel {

void AutoPopupOpener::QueuePopup() {
    OpenPopup(GetPopupCreator(), PopupOpenMode::AddToQueue);
}

void PopupsStorage::Init() {
    if (inited) return;
    for (const auto& opener : popupOpeners) opener->Init();
    inited = true;
}

void StartupPopupsQueue::OpenPopups() const {
    int counted = 0;
    for (const PopupQueueItem& item : popupQueue) {
        // Reaching the limit ends the loop, so later items are not queued even if they bypass the
        // count.
        if (counted >= popupsLimit) return;
        if (!item.popup->ShouldShowPopup()) continue;
        item.popup->QueuePopup();
        if (!item.bypassCountLimit) ++counted;
    }
}

}  // namespace vantorel
