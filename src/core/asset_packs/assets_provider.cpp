/*
 * Reads a table of packs into a map, marks packs as loaded, makes one of them active and answers
 * which asset stands for a type. The steps build on each other: a pack must be in the library
 * before it can be loaded, and loaded before it can become active. A change of the active pack is
 * announced by an event, and users then ask again through GetAsset.
 */
#include "core/asset_packs/assets_provider.h"

#include "core/events/core_events.h"
#include "core/sound/sound_manager.h"
#include "core/tables/csv.h"
#include "engine/assets/asset_files.h"
#include "engine/base/log.h"

namespace vantorel {

void AddressableAssetsProvider::Initialize() {
    constexpr auto kLibrary = "tables/CustomAssetsLibrary.csv";
    if (library.empty()) Reading(kLibrary, [&] { AddLibrary(ReadAsset(kLibrary)); });
}

void AddressableAssetsProvider::AddLibrary(std::string_view csvData) {
    for (const CsvRow& row : MyCSVReader::Read(csvData)) {
        const auto type = TryParseEnum<CustomAssetType>(Cell(row, "type"));
        if (!type) throw FormatError(fmt::format("\"{}\" is not a type of asset", Cell(row, "type")));
        // The index creates the pack at its first row; emplace leaves an existing type alone,
        // which is why the first row wins.
        library[Cell(row, "pack")].emplace(*type, Cell(row, "asset"));
    }
}

void AddressableAssetsProvider::LoadAssets(const std::string& key) {
    if (!library.contains(key)) return LogWarning("Asset container with key {} not found.", key);
    loadedPacks.insert(key);
}

void AddressableAssetsProvider::SetActiveAssetPack(const std::string& key) {
    if (!loadedPacks.contains(key)) {
        return LogWarning("Asset pack with key {} is not loaded. Use Load(string key) before assign active pack.", key);
    }
    // The new key is stored before the event goes out, so a listener that calls GetAsset already
    // sees the new pack. Activating the same pack twice sends one event.
    if (std::exchange(activePack, key) != key) GetEvent<AssetPackChanged>().InvokeForGlobal();
}

void AddressableAssetsProvider::LoadAndActivateDefaultAssets() {
    LoadAssets(DefaultAssetsLibraryKey);
    SetActiveAssetPack(DefaultAssetsLibraryKey);
}

std::optional<std::string> AddressableAssetsProvider::GetAsset(CustomAssetType type) const {
    // Until a pack is active there is no answer, not even from the default pack.
    if (activePack.empty()) return std::nullopt;
    // A pack need only hold what it changes.
    for (const std::string& key : {activePack, std::string(DefaultAssetsLibraryKey)}) {
        const auto pack = library.find(key);
        if (pack != library.end() && pack->second.contains(type)) return pack->second.at(type);
    }
    return std::nullopt;
}

void SoundsAssetApplier::ApplySounds() {
    const auto& provider = Global<AddressableAssetsProvider>();
    // A type that neither pack holds leaves the sound manager's track as it is.
    if (const auto track = provider.GetAsset(CustomAssetType::MenuBackgroundMusic))
        SoundManager::SetLobbyTrackAudio(*track);
    if (const auto track = provider.GetAsset(CustomAssetType::InGameBackgroundMusic))
        SoundManager::SetGameTrackAudio(*track);
}

}  // namespace vantorel
