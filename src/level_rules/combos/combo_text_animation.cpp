/*
 * Plays the pop-up text for a combo step, reusing its objects through a pool. The free function
 * AnimateComboText takes a text from the pool, starts its sequence and, on completion, stores it
 * and calls back. The component builds its tree once in OnCreate, so each run must first undo what
 * the last one changed.
 */
#include "level_rules/combos/combo_text_animation.h"

#include <algorithm>
#include <array>

#include "core/model/combo_settings.h"
#include "core/ui/kit.h"
#include "core/vfx/components_pool.h"
#include "core/vfx/vfx_system.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "level/engine/gameplay_pools.h"
#include "level_rules/hud/earning_animations.h"

namespace vantorel {
namespace {

constexpr int kFirstColouredStep = 3;
constexpr std::array kComboLevelColors{Color::Hex(0x8fe843), Color::Hex(0xffb92e), Color::Hex(0xff6fb5)};

class ComboTextAnimation : public BasePoolable {
public:
    void OnCreate() override {
        animOrigin = GetObject().AddChild("Origin");
        particles = Global<VFXSystem>().GetEffect("ComboText", animOrigin.Get());
        topLine = animOrigin->AddChild("TopLine");
        burst = ui::Icon(topLine, "ui/combo_burst", {.at = {-86, 0}, .size = {116, 116}});
        // Full turns at a linear pace join without a visible jerk, and the loop is started once
        // here, not per text.
        TweenRotation(burst->GetObject(), -360, kTurnSeconds, Ease::Linear).SetLoops(kForever);
        stepNumberText = ui::Value(topLine, "Step", ui::Sized(ui::kTitle, 50), {.at = {-86, 2}, .size = {100, 0}});
        ui::Text(topLine, "combo", ui::Sized(ui::kTitle, 38), {.at = {50, 24}, .size = {170, 0}});
        amount = animOrigin->AddChild("Amount", {38, -22});
        coinAmountText = AddCoinAmount(amount, 42);
    }

    void AnimateComboText(int comboLevel, int payout, std::function<void()> onComplete) {
        stepNumberText->SetText(fmt::format("×{}", comboLevel));
        burst->SetColor(ComboLevelColor(comboLevel));
        coinAmountText->SetText(fmt::format("+{}", payout));
        // The last run left the origin raised by 30 and shrunk to 0, so without this reset a
        // reused text would stay invisible.
        animOrigin->SetPosition({0, 0});
        animOrigin->SetScale(1);
        topLine->SetScale(1.8f);
        amount->SetOpacity(0);
        particles->Particles().SetColor(ComboLevelColor(comboLevel));
        particles->Play(false, {}, 0);
        // The top line settles for 0.1 seconds, then after a wait of 0.4 the amount appears over
        // 0.2 and the whole text rises for 1.75. The shrink is delayed by 1.45 so that it ends
        // with the rise, about 2.45 seconds in. kVanishTime therefore must not exceed kUpMoveTime.
        Sequence(*this)
            .Append(TweenScale(topLine, 1, kTextBounceTime))
            .AppendInterval(kDelayTime)
            .Append(TweenOpacity(amount, 1, kAmountAppearTime))
            .Append(TweenPositionY(animOrigin, kYShift, kUpMoveTime))
            .Join(TweenScale(animOrigin, 0, kVanishTime, Ease::InBack).SetDelay(kUpMoveTime - kVanishTime))
            .OnComplete(std::move(onComplete));
    }

private:
    static constexpr float kTurnSeconds = 6;
    static constexpr float kTextBounceTime = 0.1f;
    static constexpr float kDelayTime = 0.4f;
    static constexpr float kAmountAppearTime = 0.2f;
    static constexpr float kUpMoveTime = 1.75f;
    static constexpr float kVanishTime = 0.3f;
    static constexpr float kYShift = 30;

    Ref<Object> animOrigin;
    Ref<Object> topLine;
    Ref<Object> amount;
    Ref<Image> burst;
    Ref<Label> stepNumberText;
    Ref<Label> coinAmountText;
    Ref<VFXComponent> particles;
};

struct CombosPool : ComponentsPool<ComboTextAnimation> {
    CombosPool() {
        SetReference([](Object& root) { root.Add<ComboTextAnimation>(); });
    }
};

}  // namespace

Color ComboLevelColor(int comboLevel) {
    // Step 4 gives index 1, and steps 1 and 2 are lifted to index 0. The table needs a colour for
    // each step from 3 up to kMaxComboLevel, or at throws.
    return kComboLevelColors.at(std::clamp(comboLevel, kFirstColouredStep, kMaxComboLevel) - kFirstColouredStep);
}

void AnimateComboText(GameplayPools& pools, Object& parent, Vec2 position, int comboLevel, int payout,
                      std::function<void()> gone) {
    CombosPool& pool = pools.Of<CombosPool>();
    ComboTextAnimation& text = pool.Get(parent, position);
    text.AnimateComboText(comboLevel, payout, [&pool, &text, gone = std::move(gone)] {
        // Stored before gone runs, so gone may ask for a new text straight away and must not count
        // on this one.
        pool.Store(text);
        gone();
    });
}

}  // namespace vantorel
