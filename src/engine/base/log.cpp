#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// The log belongs to the process, not to a runtime: worker threads write to it too.
std::mutex logMutex;
bool logEnabled = true;
LogRedirect::Sink logSink;

constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};

/// The length of the valid UTF-8 sequence at the start of `text`, or 0. Overlong forms, surrogates and code points
/// beyond U+10FFFF are not valid.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // The second byte's range rules out what the lead alone cannot.
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;
    if (lead == 0xED && byte(1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;
    if (lead == 0xF4 && byte(1) > 0x8F) return 0;
    return length;
}

}  // namespace

std::string EscapeForLog(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = Utf8Length(text);
        if (byte == '\t' || byte == '\n' || byte == '\r') {
            escaped += byte == '\t' ? "\\t" : byte == '\n' ? "\\n" : "\\r";
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            escaped += fmt::format("\\x{:02X}", byte);
        } else {
            escaped.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        text.remove_prefix(1);
    }
    return escaped;
}

void WriteLog(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, EscapeForLog(message));
    } else if (logEnabled) {
        const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], EscapeForLog(message));
        std::fputs(line.c_str(), stderr);
    }
}

void SetLogEnabled(bool enabled) {
    const std::scoped_lock lock(logMutex);
    logEnabled = enabled;
}

LogRedirect::LogRedirect(Sink sink) {
    const std::scoped_lock lock(logMutex);
    previous = std::exchange(logSink, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(previous);
}

}  // namespace engine
