/*
 * Cuts a restaurant's text into named regions, keeps some as raw text for tables made later, and
 * parses the equipment, timers and cooking items at once. The regions must be set before any is
 * asked for, and both timer texts before they are joined.
 */
#include "core/model/restaurant_csv.h"

namespace vantorel {
namespace {

RestaurantEquipmentData ReadEquipment(std::string_view text) {
    RestaurantEquipmentData equipment;
    for (const auto& entry : VerticalCsvDictionary::Read(text).Data) {
        Reading(entry.first,
                [&] { equipment.EquipmentUnlockLevels[entry.first] = IntCell(entry.second, "unlock level"); });
    }
    return equipment;
}

SimpleCsvDictionary ReadElementTimers(std::string_view text) {
    SimpleCsvDictionary timers;
    for (const std::string& row : CsvHelper::SeparateDataToStrings(text)) {
        if (Trim(row).empty()) continue;
        const auto cells = CsvHelper::SeparateDataStringToElements(row, 2);
        // Covers both joined regions, so a name found in each of them fails as well. A header row
        // is stored like any other.
        if (!timers.Data.emplace(cells[0], cells[1]).second) throw FormatError("timer " + cells[0] + " occurs twice");
    }
    return timers;
}

}  // namespace

RestaurantCSV RestaurantCSV::Parse(std::string_view text) {
    RestaurantCSV file;
    // Returns before the required regions are asked for, which would throw.
    if (text.empty()) return file;
    file.regions = CSVRegionsReader::GetRegions(text);
    file.Levels = file.Region("levels");
    file.Orders = file.Region("Orders");
    file.Region("waiter");  // Part of the format, though nothing reads it yet.
    file.TeamUpgrades = file.Region("TeamUpgrade");
    file.TimerValueOfElement = file.Region("TimerValueOfElement");
    file.UpgradeOfElements = file.Region("UpgradeOfElement");
    file.ReadRegion("equipment", [&](auto& body) { file.EquipmentData = ReadEquipment(body); });
    file.ElementTimerData = ReadElementTimers(file.TimerValueOfElement + file.UpgradeOfElements);
    file.ReadRegion("UpgradeOfElement", [&](auto& body) { file.CookingItemsData = VerticalCsvDictionary::Read(body); });
    return file;
}

}  // namespace vantorel
