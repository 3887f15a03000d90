#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Something that a room object does once all of its pieces are laid out.
class IRoomObjectPostInit {
public:
    virtual ~IRoomObjectPostInit() = default;
    virtual void Execute() = 0;
};

/// Starts the idle clip `trigger` of the Animator on its object, `from` seconds into it, and then removes itself.
class IdleAnimation : public Component, public IRoomObjectPostInit {
public:
    explicit IdleAnimation(std::string trigger, float from = 0) : trigger(std::move(trigger)), from(from) {}

    void Execute() override;

private:
    std::string trigger;
    float from;
};

}  // namespace vantorel
