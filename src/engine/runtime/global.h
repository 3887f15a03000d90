#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace globals {
using Deleter = void (*)(void*);
std::size_t NewSlot();
void* Find(std::size_t slot);
void Store(std::size_t slot, void* instance, Deleter deleter);
[[noreturn]] void ThrowNotProvided(const std::type_info& type);
/// Destroys all instances, the newest first.
void Clear();

template <class T>
std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
}
}  // namespace globals

/// The running Runtime's T, if there is one yet.
template <class T>
T* FindGlobal() {
    return static_cast<T*>(globals::Find(globals::SlotOf<T>()));
}

/// Makes `instance` what Global<T>() answers, for interfaces and for types that need arguments. An instance that
/// it replaces lives on until the runtime ends.
template <class T, class Backend>
Backend& Provide(std::unique_ptr<Backend> instance) {
    // The runtime ends the backend through a T*, which destroys only the T part of anything else.
    static_assert(std::is_same_v<T, Backend> || std::has_virtual_destructor_v<T>,
                  "an interface given a backend through Provide needs a virtual destructor");
    Backend& backend = *instance;
    T* stored = instance.release();
    globals::Store(globals::SlotOf<T>(), stored, [](void* p) { delete static_cast<T*>(p); });
    return backend;
}

/// Makes `backend`, a global of its own such as Global<Backend>(), also what Global<T>() answers. Callers that need
/// only the interface ask for T, and those that need more ask for Backend and have it as what it is, with no cast
/// back from T. T does not own it, and a later Provide<T> replaces it as it replaces any other.
template <class T, class Backend>
Backend& ProvideAs(Backend& backend) {
    static_assert(std::is_base_of_v<T, Backend> && !std::is_same_v<T, Backend>, "a backend is provided as a base");
    T* stored = &backend;
    globals::Store(globals::SlotOf<T>(), stored, [](void*) {});
    return backend;
}

/// The one T of the running Runtime, made on first use. This stands in for statics: every instance ends with the
/// runtime, the newest first, so a test can quit the game and start it again. A type that lives elsewhere, such as a
/// component on an object kept across scenes, says so with `kMakesItsOwnGlobal` and finds or makes itself in a
/// `static T& MakeGlobal()` that it shows only to this function.
template <class T>
T& Global() {
    if constexpr (requires { requires T::kMakesItsOwnGlobal; }) {
        return T::MakeGlobal();
    } else {
        if (T* instance = FindGlobal<T>()) return *instance;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            globals::ThrowNotProvided(typeid(T));
        }
    }
}

}  // namespace engine
