/*
 * Escapes each message and passes it to the current sink or, without one, to standard error. One
 * mutex guards the sink and the switch, so lines from several threads do not mix.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/utf8.h"

namespace engine {
namespace {

// The log belongs to the process, not to a runtime: worker threads write to it too.
std::mutex logMutex;
bool logEnabled = true;
LogRedirect::Sink logSink;

// Indexed by LogLevel, so the order must match the enum.
constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};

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
            // A valid sequence is copied whole. A bad byte is escaped alone and decoding resumes
            // at the next one, so 0xFF before "a" gives "\\xFFa".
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
        // The sink runs with the lock held, and the mutex is not recursive: a sink must not log or
        // create a LogRedirect.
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
    // Redirects nest like a stack, so they must end in the reverse order of their creation.
    logSink = std::move(previous);
}

}  // namespace engine
