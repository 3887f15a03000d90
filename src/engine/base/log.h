#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// `text` with every byte that could spoil a line of the log written out as an escape: a tab, line break or return as
/// "\\t", "\\n", "\\r", any other control byte or a byte that is not part of valid UTF-8 as "\\xNN". So a NUL
/// cannot cut a line short, nor outside bytes reach a terminal or begin a line of their own. What it gives back is
/// left as it is by a second pass, so a message may be escaped where outside bytes enter it, as FormatError does, and
/// again as it is written.
std::string EscapeForLog(std::string_view text);

/// Writes one line to standard error, if logging is on, escaped with EscapeForLog: every line that quotes outside
/// bytes is safe. May be called from any thread.
void WriteLog(LogLevel level, std::string_view message);
void SetLogEnabled(bool enabled);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For failures that the caller expects and handles. A bug goes to ReportFault instead.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it lives, the log goes to `sink` instead of standard error, whether logging is on or not.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink previous;
};

}  // namespace engine
