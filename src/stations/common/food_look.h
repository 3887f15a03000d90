#pragma once

#include <string>

#include "stations/common/input_detection.h"

namespace vantorel {

/// Shows food as it cooks, on the object that has its picture: the sprites "<stem>_raw", "_cooked" and "_burnt", with
/// steam or smoke, and the sounds of landing and of burning.
class FoodLook : public Component {
public:
    /// `smokesWhenCooked` is for food that smokes black as soon as it starts to burn.
    FoodLook(std::string stem, bool smokesWhenCooked) : stem(std::move(stem)), smokesWhenCooked(smokesWhenCooked) {}

    /// Any state but the three of cooking keeps the picture and stops the fumes.
    void Show(CookedState state);

private:
    void Awake() override;

    std::string stem;
    bool smokesWhenCooked;
    Ref<ParticleEmitter> steam;
    Ref<ParticleEmitter> blackSmoke;
    Ref<ParticleEmitter> sparkle;
};

}  // namespace vantorel
