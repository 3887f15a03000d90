#pragma once

#include <vector>

#include "core/services/seasons_service.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace vantorel {

/// Dresses a screen for the running season: the season's own asset, made under `parentTransform` while the screen is
/// shown, and gone with it.
class SeasonAssetInstantiator : public Component {
public:
    struct SeasonInfo {
        SeasonType Season = SeasonType::None;
        Template AssetReference;
    };

    /// On the lobby's page, the winter garland under the top bar.
    static SeasonAssetInstantiator& AddToLobby(Object& page);

    std::vector<SeasonInfo> seasons;
    Ref<Object> parentTransform;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void Release();

    SeasonType season = SeasonType::None;
    Ref<Object> assetGo;
};

}  // namespace vantorel
