#pragma once

#include <string>

namespace vantorel {

/// Where a season's skin is won: the season's pass.
class SeasonSkinSourceLink {
public:
    /// Whether `skinKey` is the skin pack of the running season.
    static bool Leads(const std::string& skinKey);
    /// Opens the running season's pass; without one, logs the fault and does nothing.
    void OpenSource() const;
};

}  // namespace vantorel
