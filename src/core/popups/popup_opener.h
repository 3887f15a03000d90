#pragma once

#include <memory>
#include <vector>

#include "core/popups/popup.h"

namespace vantorel {

/// Knows when and how to open one popup, and lasts for the whole run as a `Global<T>()`. A popup that only a button
/// opens needs none: see open_popup.h.
class PopupOpener : public Owner {
public:
    virtual ~PopupOpener() = default;

    /// Once, during start-up, if the opener is in the PopupsStorage: the place to subscribe to requests.
    virtual void Init() {}
};

/// A popup that may offer itself when the lobby is ready.
class AutoPopupOpener : public PopupOpener {
public:
    virtual bool ShouldShowPopup() = 0;
    virtual std::shared_ptr<IPopupCreator> GetPopupCreator() = 0;
    /// An override first records that the popup was offered.
    virtual void QueuePopup();
};

/// The openers that start-up initialises. Reached through `Global<PopupsStorage>()`.
class PopupsStorage {
public:
    void Add(PopupOpener& opener) { popupOpeners.emplace_back(opener); }
    /// Only the first call does anything.
    void Init();

private:
    std::vector<Ref<PopupOpener>> popupOpeners;
    bool inited = false;
};

struct PopupQueueItem {
    Ref<AutoPopupOpener> popup;
    bool bypassCountLimit = false;
};

struct StartupPopupsQueue {
    std::vector<PopupQueueItem> popupQueue;
    int popupsLimit = 0;

    /// Queues, in order, the popups that want to show, until `popupsLimit` counted ones are queued.
    void OpenPopups() const;
};

}  // namespace vantorel
