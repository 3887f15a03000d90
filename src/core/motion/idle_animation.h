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

/// Starts the idle clip `m_Trigger` of the Animator on its object, `from` seconds into it, and then removes itself.
class IdleAnimation : public Component, public IRoomObjectPostInit {
public:
    explicit IdleAnimation(std::string m_Trigger, float from = 0) : m_Trigger(std::move(m_Trigger)), from(from) {}

    void Execute() override;

private:
    std::string m_Trigger;
    float from;
};

}  // namespace vantorel
