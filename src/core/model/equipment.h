#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Marks a hidden part of a kitchen, which the level shows from the unlock level that the equipment table gives it.
class Equipment : public Component {
public:
    explicit Equipment(std::string name) : name(std::move(name)) {}

    /// Its row in the equipment table.
    const std::string& Name() const { return name; }
    void Unlock();
    /// Shows `particles`, the first time in the whole game that it is called for `particleActivateKey`.
    void BurstParticlesIfNeeded();

    /// Shown with the equipment.
    std::vector<Ref<Object>> relatedElements;
    /// Hidden when the equipment is shown.
    std::vector<Ref<Object>> relatedElementsToDeactivate;
    /// A save key; empty for equipment that arrives without a burst.
    std::string particleActivateKey;
    std::vector<Ref<Object>> particles;

private:
    std::string name;
};

}  // namespace vantorel
