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

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, message);
    } else if (logEnabled) {
        const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message);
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
