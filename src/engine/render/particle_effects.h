#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_lines.h"
#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

/// One kind of particle within an effect. The fields are the keys of docs/effects.md; a range is (least, most).
struct ParticleLayer {
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loop = false;
    Vec2 area{0, 0};
    Vec2 lifetime{1, 1};
    Vec2 speed{0, 0};
    Vec2 direction{0, 360};
    float gravity = 0;
    float drag = 0;
    Vec2 size{32, 32};
    float grow = 1;
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};
    float flutter = 0;
    Vec2 fade{0, 0.3f};
    float glow = 0;
};

struct ParticleEffect {
    std::vector<ParticleLayer> layers;
    /// The picture that leads the effect when it flies, if it has one.
    Sprite head;

    bool IsLooping() const;
    /// How long it emits, unless it loops.
    float Duration() const;
    /// The longest that one of its particles lives.
    float LifeTime() const;
};

/// The effects of assets/effects, reached by `Global<ParticleEffects>()`.
class ParticleEffects {
public:
    /// These throw an AssetError that names the line of a mistake.
    ParticleEffects();
    void Add(std::vector<DataLine> lines);

    /// Throws std::invalid_argument for an unknown name.
    const ParticleEffect& Get(std::string_view name) const;

private:
    std::map<std::string, ParticleEffect, std::less<>> effects;
};

}  // namespace engine
