#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

enum class CsvLoadMode { Internal, External };

/// Where the tables are downloaded from; reached as Global<AppConfig>(). The addresses are the settings "tables.url"
/// and, for a debug build, "tables.test_url".
class AppConfig {
public:
    static constexpr auto DefaultCsvSubfolder = "path1/USA/default/";

    /// Internal when there is no address.
    CsvLoadMode CsvLoadType() const { return CSVBasePath().empty() ? CsvLoadMode::Internal : CsvLoadMode::External; }
    /// What a file's name is appended to; empty when there is no address.
    std::string CSVBasePath() const;

    const std::string& CSVSubfolder() const { return csvSubfolder; }
    /// The value comes from remote configuration, so anything but plain relative segments is logged and ignored.
    void SetCSVSubfolder(std::string_view subfolder);

private:
    std::string csvSubfolder = DefaultCsvSubfolder;
};

}  // namespace vantorel
