#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/component.h"

// Steps that several restaurants' level controllers share.
namespace vantorel {

/// Notes in the save that a restaurant has been opened, and reports the first time.
void MarkRestaurantOpened(std::string_view markKey, std::string_view eventName);

/// While it lives, a second finger is ignored.
class SingleTouchOnly : public Component {
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vantorel
