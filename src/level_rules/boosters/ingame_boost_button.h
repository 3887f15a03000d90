#pragma once

#include "core/catalog/boost_type.h"
#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Uses a booster during play, and shows whom it helps. Without one in stock it holds the level and opens the shop.
class IngameBoostButton : public Component {
public:
    /// Its object is named after the booster.
    static IngameBoostButton& Make(Object& parent, BoostType boostType);
    explicit IngameBoostButton(BoostType boostType) : boostType(boostType) {}

    BoostType Type() const { return boostType; }

private:
    void OnClick();
    void OnBoostActivated(BoostType type);

    BoostType boostType;
    Ref<Object> icon;
};

}  // namespace vantorel
