/*
 * Keeps the list of a screen's stripes and starts or stops their timers together. Stripes find
 * their observer through Of and add themselves when enabled; the workHasStarted flag tells those
 * that come later whether they may begin at once. The list holds references that can go empty, so
 * both loops test each entry.
 */
#include "core/vfx/shimmers_observer_ui.h"

#include <algorithm>

#include "core/vfx/shimmer_image_ui.h"
#include "engine/scene/object.h"

namespace vantorel {

void ShimmersObserverUI::StartAllShimmers() {
    for (const Ref<ShimmerImageUI>& shimmer : allShimmersAtScene) {
        // Hidden stripes are passed over; they check the flag themselves when they are enabled.
        if (shimmer && shimmer->IsActiveAndEnabled()) shimmer->BeginShimmerWork();
    }
    workHasStarted = true;
}

void ShimmersObserverUI::StopAllShimmers() {
    for (const Ref<ShimmerImageUI>& shimmer : allShimmersAtScene) {
        if (shimmer) shimmer->StopWork();
    }
    workHasStarted = false;
}

void ShimmersObserverUI::RegistrShimmer(ShimmerImageUI& shimmer) {
    std::erase_if(allShimmersAtScene, [](const Ref<ShimmerImageUI>& each) { return !each; });
    if (std::ranges::none_of(allShimmersAtScene, [&](const auto& each) { return each.Get() == &shimmer; })) {
        allShimmersAtScene.emplace_back(shimmer);
    }
}

void ShimmersObserverUI::UnregistrShimmer(const ShimmerImageUI& shimmer) {
    std::erase_if(allShimmersAtScene, [&](const Ref<ShimmerImageUI>& each) { return !each || each.Get() == &shimmer; });
}

ShimmersObserverUI* ShimmersObserverUI::Of(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        // The search begins at the object itself and goes upwards, so the nearest observer wins.
        if (auto* observer = above->Get<ShimmersObserverUI>()) return observer;
    }
    return nullptr;
}

}  // namespace vantorel
