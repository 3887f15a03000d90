#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/popups/popup.h"
#include "engine/scene/component.h"

namespace vantorel {

/// One scene's stack of open popups and its queue of waiting ones. A popup that cannot be made, or whose object is
/// destroyed, counts as closed.
class PopupManager : public Component, public IPopupManager {
public:
    void OpenPopup(std::shared_ptr<IPopupCreator> popupCreator, PopupOpenMode openMode) override;
    void RemoveAll(bool withCurrent) override;
    bool HasPopup() const override { return !stack.empty(); }

protected:
    /// A popup is about to be shown, for the first time or again.
    virtual void OnPopupStartShow(LobbyButtonsGroup /*visibleButtons*/) {}
    virtual void OnAllPopupsClosed() {}
    void OnDestroy() override;

private:
    struct PopupsQueueNode;
    using Node = std::shared_ptr<PopupsQueueNode>;

    Node Push(std::shared_ptr<IPopupCreator> popupCreator);
    Node ActivePopup() const { return stack.empty() ? nullptr : stack.back(); }
    Task<> ShowAfter(Task<> makingRoom, Node node);
    Task<> ShowPopup(Node node);
    Task<> Create(Node node);
    Task<> CloseWhenGone(Node node);
    Task<> Hide(Node node);
    Task<> HideAndRelease(std::vector<Node> nodes);
    Task<> CloseEverything();
    void OnPopupClosed(Node node);
    void ShowPopupFromQueue();

    /// The last one is the active popup. It is there from the moment it is asked for, before it exists.
    std::vector<Node> stack;
    std::deque<std::shared_ptr<IPopupCreator>> scheduledPopups;
};

}  // namespace vantorel
