#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/base/owner.h"

namespace engine {

/// What every Signal does whatever its arguments, which it passes around as a pointer to a tuple.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    /// Removes all of the owner's handlers.
    void Unsubscribe(const Owner* owner) { Remove(owner, nullptr); }
    template <class T, class Method>
    void Unsubscribe(T* owner, Method method) {
        const Key key = KeyOf(method);
        Remove(owner, &key);
    }
    void UnsubscribeAll() { Remove(nullptr, nullptr); }

protected:
    /// Identifies a member function; all zero for a closure.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    using Handler = std::function<void(const void* arguments)>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    /// What a publication does once a handler has begun a newer one.
    enum class Overtaken { GoOn, Stop };

    void Add(const Owner& owner, const Key& key, Handler handler);
    void Dispatch(const void* arguments, Overtaken overtaken) const;

private:
    void Remove(const Owner* owner, const Key* key);

    struct State;
    std::shared_ptr<State> state;
};

/// A list of handlers, each of which ends with its owner. A publication calls, in the order of subscription, those
/// that were subscribed when it began and whose owner is still alive. An exception ends only the handler it leaves.
/// A handler takes all the arguments or none.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `handler` is a closure or a member function of the owner; the same member function counts only once.
    template <class T, class Callback>
    void Subscribe(T* owner, Callback handler) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Add(*owner, KeyOf(handler), [owner, handler](const void* arguments) { Call(handler, arguments, owner); });
        } else {
            Add(*owner, {},
                [handler = std::move(handler)](const void* arguments) mutable { Call(handler, arguments); });
        }
    }

    void Publish(const Args&... args) const {
        const Arguments arguments{args...};
        Dispatch(&arguments, Overtaken::GoOn);
    }
    /// For a state: if a handler publishes a newer one, the handlers after it hear only of that.
    void PublishLatest(const Args&... args) const {
        const Arguments arguments{args...};
        Dispatch(&arguments, Overtaken::Stop);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Callback, class... Self>
    static void Call(Callback& handler, const void* arguments, Self... self) {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Callback&, Self..., const Args&...>) {
            std::apply([&](const Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<const Arguments*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace engine
