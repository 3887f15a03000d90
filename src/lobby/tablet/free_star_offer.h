#pragma once

#include <string_view>

#include "core/ui/buttons.h"

namespace vantorel {

/// Whether a room's tablet shows its later layout, in which the free star has no description: for a room whose prefix
/// has a digit above 5 after its first character, such as "R6".
bool HasLateRoomLayout(std::string_view roomPrefix);

/// Offers a star for a video, and counts down the hours that must pass before the next. Without its description it
/// is only the picture and the button.
class FreeStarOffer : public Component {
public:
    static constexpr Vec2 kSize{620, 124};

    explicit FreeStarOffer(bool withDescription = true) : withDescription(withDescription) {}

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
    bool withDescription;
};

}  // namespace vantorel
