#include "level_rules/hud/earning_animations.h"

#include <array>

#include "core/motion/timed_effects.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/components_pool.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/gameplay_pools.h"

namespace vantorel {
namespace {

struct FlightStyle {
    const char* sprite;
    const char* sound;
    int pieces;
    float side;
    /// Each piece swells to this scale, and then settles.
    float swell;
    float swellSeconds;
    float settleSeconds;
    /// Before it sets off.
    float holdSeconds;
    float flySeconds;
    Ease ease;
};

/// In the order of EarningKind.
constexpr std::array<FlightStyle, 4> kStyles{{
    {"ui/coin", "CoinCollect", 5, 64, 1.2f, 0.2f, 0.6f, 0, 0.8f, Ease::InFlash},
    {"ui/goal_dishes", "GoalDish", 1, 76, 2, 0.2f, 0.6f, 0, 0.8f, Ease::InFlash},
    {"ui/like", "GoalLike", 1, 84, 2, 0.5f, 0.5f, 1, 0.8f, Ease::InFlash},
    {"ui/coin", "CoinCollect", 7, 72, 1.2f, 0.2f, 0.6f, 0, 1, Ease::InOutSine},
}};

constexpr float kBetweenPieces = 0.05f;
constexpr float kAmountPopSeconds = 0.25f;
constexpr float kAmountSeconds = kEarningAmountSeconds - kAmountPopSeconds;
/// Where the pieces of a flight start, around its position.
constexpr std::array<Vec2, 7> kScatter{{{0, 0}, {-58, 22}, {56, 30}, {-26, 70}, {34, 78}, {-70, -34}, {68, -28}}};
/// How far a flight bows out from the straight line, as a share of its length.
constexpr float kBow = 0.16f;

/// The middle of a way that bows downwards, so that it stays on the screen.
Vec2 MiddlePoint(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const Vec2 side = way.x > 0 ? Vec2{way.y, -way.x} : Vec2{-way.y, way.x};
    return from + way / 2.f + side * kBow;
}

class CoinGainAnimation : public BasePoolable {
public:
    CoinGainAnimation(const FlightStyle& style, ComponentsPool<CoinGainAnimation>& pool) : style(style), pool(pool) {}

    void OnCreate() override {
        for (int i = 0; i < style.pieces; ++i) ui::Icon(GetObject(), style.sprite, {.size = Vec2{style.side}});
        amountText = ui::Value(GetObject(), "Amount", ui::Colored(ui::kTitle, kEarningColor), {.size = {260, 0}});
    }

    void AnimateCoinGain(const EarningFlight& flight) {
        const Sequence sequence(*this);
        float landing = 0;
        for (int i = 0; i < style.pieces; ++i) landing = AddPiece(sequence, i, flight);
        const float lastSetsOff = kBetweenPieces * static_cast<float>(style.pieces);
        if (flight.counted) sequence.InsertCallback(style.pieces > 1 ? lastSetsOff : landing, flight.counted);
        AddAmount(sequence, flight.amount);
        sequence.OnComplete([this] { pool.Store(*this); });
    }

private:
    void AddAmount(const Sequence& sequence, int amount) {
        Object& text = amountText->GetObject();
        text.SetScale(0);
        if (amount == 0) return;
        amountText->SetText(fmt::format("+{}", amount));
        sequence.Insert(0, TweenScale(text, 1.2f, kAmountPopSeconds, Ease::OutBack));
        sequence.Insert(kAmountSeconds, TweenScale(text, 0, kAmountPopSeconds, Ease::InBack));
    }

    /// Returns when it lands.
    float AddPiece(const Sequence& sequence, int index, const EarningFlight& flight) {
        Object& piece = GetObject().Child(index);
        piece.SetPosition(kScatter.at(index));
        piece.SetScale(0);
        piece.SetActive(true);
        const float start = kBetweenPieces * static_cast<float>(index);
        const float landing = start + style.holdSeconds + style.flySeconds;
        const std::vector<Vec2> way{MiddlePoint(piece.WorldPosition(), flight.to), flight.to};
        sequence.Insert(start, TweenScale(piece, style.swell, style.swellSeconds, Ease::OutBounce));
        sequence.Insert(start + style.swellSeconds, TweenScale(piece, 1, style.settleSeconds));
        sequence.Insert(start + style.holdSeconds,
                        TweenPath(piece, way, PathType::CatmullRom, style.flySeconds, style.ease));
        sequence.InsertCallback(landing, [&piece, sound = style.sound, hit = flight.hit] {
            piece.SetActive(false);
            SoundManager::PlaySFXSound(sound);
            hit();
        });
        return landing;
    }

    const FlightStyle& style;
    ComponentsPool<CoinGainAnimation>& pool;
    Ref<Label> amountText;
};

struct FlightPools {
    FlightPools() {
        for (size_t i = 0; i < kStyles.size(); ++i) {
            byKind[i].SetReference([this, i](Object& root) { root.Add<CoinGainAnimation>(kStyles[i], byKind[i]); });
        }
    }

    std::array<ComponentsPool<CoinGainAnimation>, kStyles.size()> byKind;
};

class TipAnimation : public BasePoolable {
public:
    void OnCreate() override {
        graphics = GetObject().AddChild("Graphics");
        graphics->Add<DigitAnimation>(kEndHeight / TipFlightTime, TipFlightTime);
        text = AddCoinAmount(graphics, 50);
        coin = graphics->Child(0);
        coinHome = coin->Position();
        // Under every text that flies, so that one that it passes over does not part the coins' draw call.
        coin->SetSorting(layer::kCoinLayer, kUnderTexts);
        ui::Text(graphics, "hud_tip", ui::kSmallCaption, {.at = {-6, 46}, .size = {200, 0}});
    }

    void OnStore() override {
        KillTweens(coin);
        coin->SetParent(graphics, false);
        coin->SetPosition(coinHome);
        coin->SetActive(true);
    }

    /// The coin rises with the amount, and then flies off to `counter`, while the amount fades where it is.
    void AnimateTip(int amount, Vec2 counter, std::function<void()> arrived, std::function<void()> done) {
        text->SetText(fmt::format("+{}", amount));
        // Shown again, it rises afresh from where it was made.
        graphics->SetActive(true);
        graphics->SetScale(0);
        graphics->SetOpacity(1);
        Sequence(*this)
            .Insert(0, TweenScale(graphics, 1, 0.5f, Ease::OutCirc))
            .Insert(TipFadeStart, TweenOpacity(graphics, 0, 1))
            .OnComplete(std::move(done));
        After(this, kCoinLeaves, [this, counter, arrived = std::move(arrived)]() mutable {
            // Out of the fading group, so that it stays whole on its way.
            coin->SetParent(GetObject(), true);
            TweenWorldPosition(coin, counter, kCoinFlightSeconds, Ease::InQuad).OnComplete([this, arrived] {
                coin->SetActive(false);
                if (arrived) arrived();
            });
        });
    }

private:
    static constexpr float TipFlightTime = 1.5f;
    static constexpr float TipFadeStart = 1;
    /// A short rise, so that the amount stays within its footprint.
    static constexpr float kEndHeight = 50;
    static constexpr float kCoinLeaves = 0.5f;
    /// It lands before the group is stored.
    static constexpr float kCoinFlightSeconds = 0.8f;
    static constexpr int kUnderTexts = -1;

    Ref<Object> graphics;
    Ref<Object> coin;
    Vec2 coinHome{0, 0};
    Ref<Label> text;
};

struct TipsPool : ComponentsPool<TipAnimation> {
    TipsPool() {
        SetReference([](Object& root) { root.Add<TipAnimation>(); });
    }
};

}  // namespace

void FlyEarning(GameplayPools& pools, Object& parent, EarningFlight flight) {
    auto& pool = pools.Of<FlightPools>().byKind.at(static_cast<size_t>(flight.kind));
    pool.Get(parent, flight.from).AnimateCoinGain(flight);
}

void AnimateTip(GameplayPools& pools, Object& parent, TipFlight flight, std::function<void()> action) {
    if (flight.amount == 0) return;
    TipsPool& pool = pools.Of<TipsPool>();
    TipAnimation& tip = pool.Get(parent, flight.from);
    tip.AnimateTip(flight.amount, flight.to, std::move(flight.arrived), [&pool, &tip, action = std::move(action)] {
        pool.Store(tip);
        action();
    });
}

Label& AddCoinAmount(Object& parent, float textSize) {
    ui::Icon(parent, "ui/coin", {.at = {-0.85f * textSize, 0}, .size = Vec2{1.15f * textSize}});
    const TextStyle style = ui::Aligned(ui::Colored(ui::Sized(ui::kTitle, textSize), kEarningColor), TextAlign::Left);
    return ui::Value(parent, "Amount", style, {.at = {1.5f * textSize, 0}, .size = {3.5f * textSize, 0}});
}

}  // namespace vantorel
