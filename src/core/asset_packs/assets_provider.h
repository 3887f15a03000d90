#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/text/named_enum.h"

namespace vantorel {

/// The pictures and music that an asset pack can replace.
NAMED_ENUM(CustomAssetType, None, LoadingScreen, MenuIconShop, MenuIconTablet, MenuIconTeam, MenuIconJobsNormal,
           MenuIconJobsHard, MenuIconJobsVeryHard, MenuBackgroundMusic, InGameBackgroundMusic, MenuCoverScreen);

/// Keeps one asset pack active, such as a season's look; reached as Global<AddressableAssetsProvider>(). The packs are
/// the rows of assets/tables/CustomAssetsLibrary.csv. All are built in, so loading one takes no time.
class AddressableAssetsProvider {
public:
    static constexpr auto DefaultAssetsLibraryKey = "LocallyPreload";

    /// Reads the built-in library; only the first call counts.
    void Initialize();
    /// Adds the packs of a table with the columns pack, type and asset. The first row of a type in a pack wins.
    void AddLibrary(std::string_view csvData);

    // An unknown pack, or one that is not loaded, is logged and changes nothing.
    void LoadAssets(const std::string& key);
    void SetActiveAssetPack(const std::string& key);
    void LoadAndActivateDefaultAssets();

    /// The sprite's or music track's name in the active pack or, failing that, in the default one.
    std::optional<std::string> GetAsset(CustomAssetType type) const;

private:
    std::map<std::string, std::map<CustomAssetType, std::string>> library;
    std::set<std::string> loadedPacks;
    std::string activePack;
};

namespace SoundsAssetApplier {
/// Hands the active pack's two music tracks to the sound manager.
void ApplySounds();
}  // namespace SoundsAssetApplier

}  // namespace vantorel
