#pragma once

#include <functional>

#include "core/popups/base_popup.h"
#include "core/services/gifts.h"

namespace engine {
class Label;
}

namespace vantorel {

namespace ui {
class PushButton;
}
class BackgroundWork;

/// Presents a bought pack with the gifts' own items, which credit nothing: the goods were credited at payment. The
/// background darkens, the items come up (in two rows from six on) in the shine, and "Collect" flies them to their
/// counters; it completes once they have landed.
class PurchaseDealShowcaseUI : public BasePopup {
public:
    /// Opens it over what is open, with the lobby's buttons that the items fly to.
    static void Show(CustomGiftPack pack, std::function<void()> onComplete);

    PurchaseDealShowcaseUI(CustomGiftPack pack, std::function<void()> onComplete)
        : customGiftPack(std::move(pack)), onComplete(std::move(onComplete)) {}

private:
    void Awake() override;
    Task<> AppearAnimation() override;
    Task<> ClosingAnimation() override;

    Task<> Present();
    void Collect();
    Task<> Deliver();

    CustomGiftPack customGiftPack;
    std::function<void()> onComplete;
    bool collected = false;
    Ref<BackgroundWork> background;
    Ref<Object> content;
    Ref<Object> shine;
    Ref<Object> title;
    Ref<Object> ruler;
    Ref<ui::PushButton> button;
    std::vector<Ref<Object>> giftItems;
    Task<> running;
};

}  // namespace vantorel
