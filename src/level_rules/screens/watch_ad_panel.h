#pragma once

#include <vector>

#include "core/ui/buttons.h"

namespace vantorel {

struct VideoBonus {
    /// What this video adds to the wallet.
    int paid;
    /// The level's reward after it.
    int coinsWithBonus;
};

/// For the first, second or third video of a level: +20 %, +50 % in all, and twice the coins in all.
VideoBonus GetVideoBonus(int coinEarned, int watchAdCounter);

/// Offers three videos in turn, each of which raises a won level's reward, and pays for them.
class WatchAdPanel : public Component {
public:
    static WatchAdPanel& Make(Object& parent, int coinEarned, ui::Place place);
    explicit WatchAdPanel(int coinEarned) : coinEarned(coinEarned) {}

    /// With the new reward, and the place in the world of the step that was taken.
    Signal<int, Vec2> OnBonusPaid;

private:
    void Awake() override;
    void ClaimAndWatch();
    void OnVideoWatched();
    void ShowSteps();

    int coinEarned;
    int watchAdCounter = 0;
    std::vector<Ref<Object>> steps;
    Ref<ui::PushButton> watchAD;
};

}  // namespace vantorel
