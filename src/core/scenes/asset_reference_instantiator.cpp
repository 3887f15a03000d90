/*
 * Takes one object through a one-way course: NotLoaded, Loading, then Loaded or Failed. Start or a
 * caller sets it off, and OnLoad hands the object to listeners at the end.
 */
#include "core/scenes/asset_reference_instantiator.h"

#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/scene/templates.h"

namespace vantorel {

void AssetReferenceInstantiator::Start() {
    if (autoload) Load();
}

void AssetReferenceInstantiator::OnDestroy() {
    if (result) result->Destroy();
}

Task<> AssetReferenceInstantiator::Load() {
    // A failed load is not tried again, and a call made during loading returns without waiting for
    // the object.
    if (loadState != State::NotLoaded) co_return;
    Log("AssetReferenceInstantiator Start {}", reference);
    loadState = State::Loading;
    if (!parent) parent = GetObject();
    try {
        result = co_await Global<Templates>().InstantiateAsync(reference, parent);
    } catch (...) {
        loadState = State::Failed;
        throw;
    }
    Log("AssetReferenceInstantiator Completed {}", reference);
    loadState = State::Loaded;
    if (makeFirstSibling) result->SetAsFirstSibling();
    OnLoad.Publish(result);
}

}  // namespace vantorel
