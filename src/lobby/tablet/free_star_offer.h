#pragma once

#include "core/ui/buttons.h"

namespace vantorel {

/// Offers a star for a video, and counts down the hours that must pass before the next.
class FreeStarOffer : public Component {
public:
    static constexpr Vec2 kSize{620, 124};

private:
    void Awake() override;
    void OnEnable() override;
    void Refresh();
    void WatchAd();
    void ShowReward();

    Ref<Object> card;
    Ref<Object> thumbnail;
    Ref<Label> txtWatchAdMessage;
    Ref<ui::PushButton> watchAdButton;
};

}  // namespace vantorel
