#pragma once

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"

namespace vantorel {

namespace singletons {
/// An empty object that survives scene loads, named after the type.
Object& MakeHost(const std::type_info& type);
void KeepAcrossScenes(Object& host);
void RefuseSecond(Component& second, const std::type_info& type);
}  // namespace singletons

/// The base of a service that needs the frame's hooks or objects of its own: a component that exists once and
/// survives scene loads. It is reached like any other service, by `Global<T>()`, which makes it if there is none yet.
template <class T>
class MonoSingleton : public Component {
public:
    static constexpr bool kMakesItsOwnGlobal = true;

    static bool HasInstance() { return static_cast<bool>(Global<Ref<T>>()); }

protected:
    /// Runs once, and only on the registered component.
    virtual void DoOnAwake() {}

private:
    template <class U>
    friend U& engine::Global();

    static T& MakeGlobal() {
        if (!HasInstance()) singletons::MakeHost(typeid(T)).Add<T>();
        return *Global<Ref<T>>();
    }

    void Awake() final {
        if (HasInstance()) return singletons::RefuseSecond(*this, typeid(T));
        Global<Ref<T>>() = static_cast<T*>(this);
        singletons::KeepAcrossScenes(GetObject());
        DoOnAwake();
    }
};

/// The base of a scene's controller, which others may reach for as long as it lives:
/// `if (auto lobby = LobbyController::instance()) lobby->Refresh();`
template <class T>
class SceneSingleton {
public:
    static Ref<T> instance() { return Global<Ref<T>>(); }

protected:
    /// Call it first thing in Awake.
    void PublishInstance() { Global<Ref<T>>() = static_cast<T*>(this); }
};

}  // namespace vantorel
