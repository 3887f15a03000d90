#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/text/parse.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/simulated.h"

namespace vantorel {

/// A runtime with a simulated platform, an empty save store and the built-in tables of the first restaurant.
class ModelTest : public EngineTest {
protected:
    explicit ModelTest(const platform::PlatformOptions& options = {}) {
        platform::ProvidePlatform(options);
        Global<CsvLoadingService>().LoadGeneralCsv();
        Global<CsvLoadingService>().UpdateRestaurantCsv();
    }

    static AppModel& Model() { return Global<AppModel>(); }

    bool Logged(std::string_view part) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

/// The message of the FormatError that `read` throws, or "no error".
inline std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FormatError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace vantorel
