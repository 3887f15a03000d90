#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace vantorel {

/// A component that a ComponentsPool hands out again and again.
class IPoolable {
public:
    /// When it is handed out again.
    virtual void OnRestore() = 0;
    /// When it is handed out for the first time.
    virtual void OnCreate() = 0;
    virtual void OnStore() = 0;

protected:
    ~IPoolable() = default;
};

class BasePoolable : public engine::Component, public IPoolable {
public:
    void OnRestore() override {}
    void OnCreate() override {}
    void OnStore() override {}
};

/// What a pool does whatever the type of its items.
class ObjectPool {
public:
    /// `wire` fills a new object, and adds the pooled component to it.
    void SetReference(std::function<void(engine::Object&)> wire) { reference = std::move(wire); }

protected:
    engine::Object& Create(engine::Object& parent, const std::type_info& type, engine::Vec2 position, float rotation);
    /// The object stored last, placed and active again; null if there is none.
    engine::Object* Restore(engine::Object& parent, engine::Vec2 position, float rotation);
    bool Holds(const engine::Object& object) const;
    void Keep(engine::Object& object);

private:
    std::function<void(engine::Object&)> reference;
    std::vector<engine::Ref<engine::Object>> pool;
};

/// Reuses objects that a level needs many times, last in first out. Stored items end with their scene.
template <class T>
class ComponentsPool : public ObjectPool {
public:
    /// `position` is in the world.
    T& Get(engine::Object& parent, engine::Vec2 position, float rotation = 0) {
        if (engine::Object* stored = Restore(parent, position, rotation)) {
            T& item = stored->Require<T>();
            item.OnRestore();
            return item;
        }
        T& item = Create(parent, typeid(T), position, rotation).template Require<T>();
        item.OnCreate();
        return item;
    }

    /// Storing an item twice does nothing, since it would otherwise be handed to two users.
    void Store(T& item) {
        if (Holds(item.GetObject())) return;
        item.OnStore();
        Keep(item.GetObject());
    }
};

}  // namespace vantorel
