#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// The four ways to get lives: "Refill", "Video", "Share" and "Pack/Buy". Everything is credited at once; the
/// animations only show it.
class HeartPanel : public ui::Dialog {
private:
    void Awake() override;
    void OnEnable() override;
    void AddHeader(Object& body);
    void AddWays(Object& body);
    void ShowLives();

    void BuyHeart();
    Task<> RefillAnimation();
    void WatchVideoForHeart();
    Task<> Share();

    Ref<Object> gemIcon;
    Ref<Object> hearts;
    Ref<Label> heartCountTxt;
    Ref<ui::PushButton> btnBuy;
    Ref<ui::PushButton> watchAdButton;
    /// Active during the refill's animation.
    Ref<Object> imgBlocker;
    /// The lives shown stay as they are until the refill's hearts arrive.
    bool holdsLives = false;
    bool awaitsVideo = false;
};

}  // namespace vantorel
