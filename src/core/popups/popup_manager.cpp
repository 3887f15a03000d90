/*
 * Keeps a stack of open popups, whose last node is the active one, and a queue that is served when
 * the stack runs empty. Opening changes the stack first and then starts coroutines that hide,
 * create and show. After each wait these check the stack or the node again, because other calls
 * may have run meanwhile. Closings from the player, failed creation and destroyed objects all meet
 * in OnPopupClosed, which shows the next popup.
 */
#include "core/popups/popup_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {

/// As an Owner it holds the subscription to its popup.
struct PopupManager::PopupsQueueNode : Owner {
    std::shared_ptr<IPopupCreator> creator;
    Ref<IPopup> popup;
    Task<> creating;
    /// Above that of every popup under it, whichever of those closes first.
    int depth = 0;

    bool IsReleased() const { return !GetLife().IsAlive(); }
    void Release() {
        // Ending the life first drops the subscription, so nothing the creator does to the popup
        // can report back through it.
        EndLife();
        Guarded([this] { creator->ReleasePopup(); });
    }
};

// The stack changes at once and the animations follow, so that opens and closes may cross in any way.
void PopupManager::OpenPopup(std::shared_ptr<IPopupCreator> popupCreator, PopupOpenMode openMode) {
    switch (openMode) {
        case PopupOpenMode::ChildOnTop:
            ShowPopup(Push(std::move(popupCreator)));
            return;
        case PopupOpenMode::ChildReplace: {
            // Read before Push, which makes the new node the active one. It is null on an empty
            // stack, which Hide accepts.
            const Node parent = ActivePopup();
            const Node node = Push(std::move(popupCreator));
            ShowAfter(Hide(parent), node);
            return;
        }
        case PopupOpenMode::Replace: {
            // With the stack emptied first, the new popup starts at depth 0 and late closings of
            // the replaced ones find no node to remove.
            auto replaced = std::exchange(stack, {});
            const Node node = Push(std::move(popupCreator));
            ShowAfter(HideAndRelease(std::move(replaced)), node);
            return;
        }
        case PopupOpenMode::AddToQueue:
            scheduledPopups.push_back(std::move(popupCreator));
            if (stack.empty()) ShowPopupFromQueue();
            return;
    }
    throw std::out_of_range("openMode");
}

void PopupManager::RemoveAll(bool withCurrent) {
    scheduledPopups.clear();
    if (withCurrent && !stack.empty()) CloseEverything();
}

void PopupManager::OnDestroy() {
    for (const Node& node : std::exchange(stack, {})) node->Release();
}

PopupManager::Node PopupManager::Push(std::shared_ptr<IPopupCreator> popupCreator) {
    const Node node = std::make_shared<PopupsQueueNode>();
    node->creator = std::move(popupCreator);
    // Counting from the top node, not the stack size, keeps depths distinct: if 1 closes among 0,
    // 1 and 2, the next popup gets 3, where the size would give 2 again.
    if (!stack.empty()) node->depth = stack.back()->depth + 1;
    return stack.emplace_back(node);
}

Task<> PopupManager::ShowAfter(Task<> makingRoom, Node node) {
    co_await makingRoom;
    // Another popup may have covered or replaced this one during the wait. If only covered, it is
    // shown when it becomes active again.
    if (node == ActivePopup()) ShowPopup(node);
}

Task<> PopupManager::ShowPopup(Node node) {
    try {
        OnPopupStartShow(node->creator->VisibleButtons());
        // A second showing during creation waits for the same task, so the popup is made once.
        if (!node->popup && !node->creating.IsRunning()) node->creating = Create(node);
        co_await node->creating;
        if (node->popup && !node->IsReleased()) co_await node->popup->ShowAsync();
    } catch (const Cancelled&) {
        // A cancelled showing closes the node only if its popup is missing; one that still exists
        // keeps its place.
        if (!node->popup) OnPopupClosed(node);
    } catch (...) {
        ReportFault(std::current_exception());
        OnPopupClosed(node);
    }
}

Task<> PopupManager::Create(Node node) {
    node->popup = co_await node->creator->CreatePopup();
    if (std::ranges::find(stack, node) == stack.end()) {
        node->Release();  // It was replaced while it was being made.
        co_return;
    }
    node->popup->SetScene(GetObject().GetScene(), node->depth);
    // The weak pointer keeps the callback from holding the node alive.
    node->popup->OnCloseFromUi.Subscribe(node.get(), [self = Ref(this), weak = std::weak_ptr(node)] {
        if (self) self->OnPopupClosed(weak.lock());
    });
    CloseWhenGone(node);
}

Task<> PopupManager::CloseWhenGone(Node node) {
    co_await Until([&] { return node->IsReleased() || !node->popup; });
    OnPopupClosed(node);
}

Task<> PopupManager::Hide(Node node) {
    try {
        if (node && node->popup) co_await node->popup->HideAsync();
    } catch (const Cancelled&) {
        // Destroyed while it hid, which serves as well.
    } catch (...) {
        ReportFault(std::current_exception());
    }
}

// Only the top one plays its closing animation.
Task<> PopupManager::HideAndRelease(std::vector<Node> nodes) {
    if (nodes.empty()) co_return;
    co_await Hide(nodes.back());
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) (*node)->Release();
}

Task<> PopupManager::CloseEverything() {
    const Task<> closing = HideAndRelease(std::exchange(stack, {}));
    co_await closing;
    // Something may have been opened during the closing animation.
    if (stack.empty()) OnAllPopupsClosed();
}

void PopupManager::OnPopupClosed(Node node) {
    const bool wasActive = node == ActivePopup();
    // One closing can arrive twice, from the popup's signal and from CloseWhenGone; the second
    // finds nothing to erase.
    if (std::erase(stack, node) == 0) return;
    const Node next = ActivePopup();
    node->Release();
    // Releasing may have opened something else, or closed the rest.
    if (!wasActive || ActivePopup() != next) return;

    if (next) {
        ShowPopup(next);
    } else if (scheduledPopups.empty()) {
        OnAllPopupsClosed();
    } else {
        ShowPopupFromQueue();
    }
}

void PopupManager::ShowPopupFromQueue() {
    auto creator = std::move(scheduledPopups.front());
    scheduledPopups.pop_front();
    ShowPopup(Push(std::move(creator)));
}

}  // namespace vantorel
