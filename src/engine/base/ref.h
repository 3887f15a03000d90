#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/base/owner.h"

namespace engine {

class DeadObjectError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// `where` is the signature of the calling function, which names the handle's type even if it is only declared.
[[noreturn]] void ThrowDeadObject(const char* where);

/// A weak handle to an Owner, or to an interface that an Owner implements. It tests false once the target is gone,
/// and using it then throws DeadObjectError. T may be only forward-declared where a Ref<T> is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Owner, U>) {
            life = object->GetLife();
        } else {
            life = dynamic_cast<const Owner&>(*object).GetLife();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.GetLife()) {}

    /// The target, or null.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    const Life& GetLife() const { return life; }

    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowDeadObject(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }
    /// Lets a handle be passed wherever a reference is wanted.
    operator T&() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Life life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Owner> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
