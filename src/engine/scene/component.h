#pragma once

#include "engine/base/owner.h"

namespace engine {

class Object;

/// A piece of behaviour on an Object, made by `object.Add<T>(...)`. The constructor only stores its arguments: the
/// object is known from Awake on. An exception that leaves a hook ends only that call.
class Component : public Owner {
public:
    Component() { whileEnabled.EndLife(); }
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between OnEnable and OnDisable: enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    /// An owner that ends when the component is next disabled. Routines belong to it, and so may a subscription or
    /// a timer made in OnEnable.
    const Owner* WhileEnabled() const { return &whileEnabled; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

protected:
    /// Once, as soon as the object is active in the hierarchy, even if the component is disabled. All of a template
    /// is wired by then. Components wake and are enabled one by one, parents first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update and after everything made with it has woken.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if the component has woken. Its object and its handles are still alive.
    virtual void OnDestroy() {}
    /// Before anything is destroyed at the end of a run.
    virtual void OnQuit() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    // Private so that an override cannot call them: reaching one takes the component off that list for good, which
    // is why an idle component costs nothing.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }

    friend class Object;
    friend class SceneTree;
    /// Calls the hooks that bring the component in line with its own switch and its object's.
    void Refresh();
    void NotifyDestroy();

    Object* object = nullptr;
    Owner whileEnabled;
    bool enabled = true;
    bool awake = false;
    bool waking = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool updates = true;
    bool lateUpdates = true;
};

}  // namespace engine
