#pragma once

#include "core/prelude.h"
#include "engine/base/signal.h"
#include "engine/runtime/global.h"

namespace vantorel {

/// The base of the events through which features that hold no reference to each other talk. The class is the
/// event's identity, and is declared by the feature that publishes it:
///
///     struct HeartsUpdatedEvent : GameEvent<int> {};
///     GetEvent<HeartsUpdatedEvent>().Subscribe(this, &LivesPanel::Show);
///     GetEvent<HeartsUpdatedEvent>().InvokeForGlobal(lives);
template <class... Args>
class GameEvent : public Signal<Args...> {
public:
    void InvokeForGlobal(const Args&... args) const { Signal<Args...>::Publish(args...); }

private:
    using Signal<Args...>::Publish;
};

/// The event bus: the one object of an event class, made on first use.
template <class Event>
Event& GetEvent() {
    return Global<Event>();
}

}  // namespace vantorel
