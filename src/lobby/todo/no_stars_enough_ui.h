#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// Tells a player who lacks the stars for a task how to earn them, and offers the next level.
class NoStarsEnoughUI : public ui::Dialog {
private:
    void Awake() override;
    void Play();
};

}  // namespace vantorel
