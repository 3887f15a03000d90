/*
 * Writes a player's season progress as JSON text and reads it back, refusing whatever does not fit
 * the track. FromJson checks type and range field by field while it fills the result, then
 * compares the entries with the current step. Damaged text therefore ends in a FormatError, and no
 * half-filled progress reaches the caller.
 */
#include "events/seasons/season_progress.h"
#include "core/save/date_time_json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/text/parse.h"

namespace vantorel {
namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

constexpr int kLargestCount = 1'000'000;

int Int(const json& node, const char* name, int least, int most) {
    const json& value = node.at(name);
    if (!value.is_number_integer()) throw FormatError(fmt::format("{} is not a whole number", name));
    // Read as 64 bits and compared before narrowing: 5000000000 is refused as out of range, where
    // an int of 32 bits could not hold it.
    const auto number = value.get<std::int64_t>();
    if (number < least || number > most) throw FormatError(fmt::format("{} is out of range", name));
    return static_cast<int>(number);
}

bool Bool(const json& node, const char* name) {
    const json& value = node.at(name);
    if (!value.is_boolean()) throw FormatError(fmt::format("{} is not true or false", name));
    return value.get<bool>();
}

}  // namespace

// The saved progress.

std::string SeasonProgressData::ToJson() const {
    ordered claimed = ordered::array();
    for (const SeasonFinishedStepInfo& step : ClaimedRewardSteps) {
        ordered node = ordered::object();
        node["Step"] = step.Step;
        node["RewardClaimed"] = step.RewardClaimed;
        node["GoldRewardClaimed"] = step.GoldRewardClaimed;
        claimed.push_back(std::move(node));
    }
    // An ordered object keeps the keys as they are added here, so equal progress gives equal text.
    ordered root = ordered::object();
    root["StartPopupShown"] = StartPopupShown;
    // Stored as a number, so the order of the SeasonState names is part of the saved format.
    root["State"] = static_cast<int>(State);
    root["ExtentionEndTime"] = JsonDateTime::ToNode<ordered>(ExtentionEndTime);
    root["ClaimedCollectables"] = ClaimedCollectables;
    root["CurrentStep"] = CurrentStep;
    root["ClaimedRewardSteps"] = std::move(claimed);
    root["HasPremium"] = HasPremium;
    return root.dump();
}

SeasonProgressData SeasonProgressData::FromJson(std::string_view text, int steps) {
    SeasonProgressData data;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw FormatError("not an object");
        data.StartPopupShown = Bool(root, "StartPopupShown");
        // Finished serves as the upper bound and has to remain the last state.
        data.State = static_cast<SeasonState>(Int(root, "State", 0, static_cast<int>(SeasonState::Finished)));
        const auto end = JsonDateTime::FromNode(root.at("ExtentionEndTime"));
        if (!end) throw FormatError("unreadable ExtentionEndTime");
        data.ExtentionEndTime = *end;
        data.ClaimedCollectables = Int(root, "ClaimedCollectables", 0, kLargestCount);
        // The value of steps itself is allowed: the whole track is then finished.
        data.CurrentStep = Int(root, "CurrentStep", 0, steps);
        const json& claimed = root.at("ClaimedRewardSteps");
        if (!claimed.is_array()) throw FormatError("ClaimedRewardSteps is not a list");
        for (const json& node : claimed) {
            if (!node.is_object()) throw FormatError("a claimed step is not an object");
            // Both bounds are the entry's own place, so an entry with Step 2 at place 1 is
            // refused.
            const int index = static_cast<int>(data.ClaimedRewardSteps.size());
            data.ClaimedRewardSteps.push_back(
                {Int(node, "Step", index, index), Bool(node, "RewardClaimed"), Bool(node, "GoldRewardClaimed")});
        }
        // Every finished step has its entry, and only those.
        if (static_cast<int>(data.ClaimedRewardSteps.size()) != data.CurrentStep) {
            throw FormatError("the claimed steps do not match the current step");
        }
        data.HasPremium = Bool(root, "HasPremium");
    } catch (const json::exception& error) {
        // Parse errors and missing keys arrive as the library's own exceptions; callers get one
        // type for them all.
        throw FormatError(error.what());
    }
    return data;
}

}  // namespace vantorel
