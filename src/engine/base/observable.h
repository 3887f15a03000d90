#pragma once

#include "engine/base/signal.h"

namespace engine {

/// A value that pushes its changes. Subscribing needs no write access, so hand out `const Observable&`.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void Set(T next) {
        if (next == value) return;
        value = next;
        changed.PublishLatest(next);
    }

    /// Calls the handler at once with the current value, then with each change.
    template <class O, class Callback>
    void Subscribe(O* owner, Callback handler) const {
        changed.Subscribe(owner, handler);
        Signal<T> first;
        first.Subscribe(owner, std::move(handler));
        first.Publish(T(value));
    }
    void Unsubscribe(const Owner* owner) const { changed.Unsubscribe(owner); }
    /// The changes alone.
    Signal<T>& Changed() const { return changed; }

private:
    T value{};
    mutable Signal<T> changed;
};

}  // namespace engine
