// Any saved state of the deals either reads or throws FormatError, and what reads is saved again as it was read;
// any saved time either reads or does not, and one that reads is written again in the same words.
#include <cstdint>
#include <cstdlib>

#include "core/save/date_time.h"
#include "core/text/parse.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "platform/clock.h"

using namespace vantorel;

namespace {

template <class State>
void ReadAndSaveAgain(std::string_view text) {
    State state;
    try {
        state = State::FromJson(text);
    } catch (const FormatError&) {
        return;
    }
    const std::string saved = state.ToJson();
    if (State::FromJson(saved).ToJson() != saved) std::abort();
}

}  // namespace

// The fuzzer has no game loop: its globals live as long as it runs.
bool engine::Runtime::Exists() {
    return true;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Local times a few hours from UTC, as on a player's device.
    auto clock = std::make_unique<platform::FixedClock>(platform::UtcTime{});
    clock->SetUtcOffset(std::chrono::hours(-5));
    engine::Provide<platform::Clock>(std::move(clock));
    std::atexit(engine::globals::Clear);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndSaveAgain<PurchaseDealStateData>(text);
    ReadAndSaveAgain<WeekendDealsState>(text);
    if (const auto time = JsonDateTime::FromJson(text)) {
        if (JsonDateTime::FromJson(JsonDateTime::ToJson(*time)) != time) std::abort();
    }
    if (const auto time = TryParseDateTime(text)) {
        const std::string written = GeneralText(*time);
        const auto again = TryParseDateTime(written);
        if (!again || GeneralText(*again) != written) std::abort();
    }
    return 0;
}
