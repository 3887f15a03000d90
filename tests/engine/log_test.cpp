/*
 * Sends awkward messages through the log and compares each line received with its expected form:
 * control characters and bytes that are not valid UTF-8 are escaped, and other text passes
 * unchanged.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Log, EveryLineReachesTheLogWholeWithWhatCouldSpoilItEscapedOnce) {
    // The `s` suffix keeps what follows the null byte; a plain literal would end there.
    const std::pair<std::string, std::string> cases[] = {
        {"plain \"quoted\" text", "plain \"quoted\" text"},
        {"cut\0short"s, "cut\\x00short"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"a \\x00 and a \\ as they were typed", "a \\x00 and a \\ as they were typed"},
        {"Español, 日本, 🍔", "Español, 日本, 🍔"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"cut \xc3", "cut \\xC3"},
        {"\xc3\x28", "\\xC3("},
        {"overlong \xc0\xaf and \xe0\x80\xaf", "overlong \\xC0\\xAF and \\xE0\\x80\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
    };
    std::vector<std::string> lines;
    // The view is copied into a string, as the lines are read after the calls.
    const LogRedirect log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const auto& [message, logged] : cases) LogWarning("{}", message);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], cases[i].second);
        // Backslashes are left alone, which is why an escaped line stays the same.
        EXPECT_EQ(EscapeForLog(lines[i]), lines[i]) << "a second pass changes nothing";
    }
}

}  // namespace
}  // namespace engine
