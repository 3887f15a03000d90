/*
 * Puts the running season's decoration on a screen and takes it off again. Enabling the component,
 * or the live events being switched on, leads to a refresh, which drops the old asset, finds the
 * current season in the list and builds the first match. Disabling drops the asset.
 */
#include "events/seasons/season_asset_instantiator.h"

#include "core/events/core_events.h"
#include "core/ui/kit.h"
#include "events/seasons/seasons_backend.h"

namespace vantorel {

SeasonAssetInstantiator& SeasonAssetInstantiator::AddToLobby(Object& page) {
    Object& holder = ui::Box(page, "SeasonDecoration", {.anchor = anchor::kTop, .at = {0, -112}, .size = {640, 64}});
    auto& instantiator = holder.Add<SeasonAssetInstantiator>();
    instantiator.parentTransform = holder;
    instantiator.seasons.push_back(
        {SeasonType::Christmas, [](Object& root) {
             ui::Icon(root, "seasons/garland", {.size = {640, 64}}).GetObject().SetName("Garland");
         }});
    return instantiator;
}

void SeasonAssetInstantiator::OnEnable() {
    // A season may be started while the screen stands.
    GetEvent<LiveOpsActivatedEvent>().Subscribe(WhileEnabled(), [this] { Refresh(); });
    // The subscription covers only later activations; a season that already runs is picked up
    // here.
    Refresh();
}

void SeasonAssetInstantiator::Refresh() {
    // Released before the early return below, so that an ended season leaves no asset behind and
    // repeated refreshes do not stack several.
    Release();
    const SeasonsBackend& service = Seasons();
    const SeasonGameEventBase* current = service.LiveOpsActive() ? service.CurrentActiveSeason() : nullptr;
    if (!current || !current->IsRunning() || !parentTransform) return;
    for (const SeasonInfo& info : seasons) {
        if (info.Season != current->Season() || !info.AssetReference) continue;
        season = info.Season;
        Object& asset = parentTransform->AddChild(EnumName(season));
        info.AssetReference(asset);
        assetGo = asset;
        return;
    }
}

void SeasonAssetInstantiator::OnDisable() {
    Release();
}

void SeasonAssetInstantiator::Release() {
    if (assetGo) assetGo->Destroy();
    assetGo = {};
    season = SeasonType::None;
}

}  // namespace vantorel
