/*
 * Checks an address in Open, the one public way in, and passes it to the subclass's Launch.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/base/log.h"

namespace platform {

bool IsWebUrl(std::string_view text) {
    // Unsigned, so that the bytes of UTF-8 letters, from 0x80 up, pass instead of counting as
    // negative.
    const bool plain = std::ranges::all_of(text, [](unsigned char letter) { return letter > ' ' && letter != 0x7f; });
    return plain && (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://");
}

bool UrlOpener::Open(const std::string& url) {
    if (IsWebUrl(url)) return Launch(url);
    engine::LogError("Refused to open \"{}\": not a web address", url);
    return false;
}

bool DesktopUrlOpener::Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The address is one argument of its own and no shell reads it. The call wants writable
    // strings, hence the copies.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::LogError("Cannot open {}: {}: {}", url, program, std::strerror(error));
        return false;
    }
    // The helper may live as long as the browser does, so it is reaped in the background.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says only that the helper was started, not that a page was shown.
    return true;
}

bool RecordingUrlOpener::Launch(const std::string& url) {
    if (fails) return false;
    opened.push_back(url);
    return true;
}

}  // namespace platform
