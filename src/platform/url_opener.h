#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether `text` is an http:// or https:// address without spaces or control characters.
bool IsWebUrl(std::string_view text);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Shows a web page outside the game. Anything but a web address is refused: it may come from a server.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// Hands the address to the desktop's browser.
class DesktopUrlOpener : public UrlOpener {
    bool Launch(const std::string& url) override;
};

/// Opens nothing, and remembers what it was asked.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    /// As a phone on which nothing takes the address: each one fails and none is remembered.
    bool fails = false;

private:
    bool Launch(const std::string& url) override;
};

}  // namespace platform
