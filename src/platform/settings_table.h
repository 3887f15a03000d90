#pragma once

#include <string_view>

namespace platform {

enum class SettingKind {
    Text,
    Flag,    ///< true or false
    Number,  ///< not negative
    Url,     ///< http:// or https://, or empty for "none"
};

struct SettingInfo {
    std::string_view name;
    SettingKind kind;
    std::string_view initial;
};

/// Every setting. A feature that needs a new one adds a line here.
inline constexpr SettingInfo kSettingsTable[] = {
    // Behave as a debug build: logging, test servers, the attribution sandbox.
    {"debug", SettingKind::Flag, "false"},

    {"network.reachable", SettingKind::Flag, "true"},
    // 0 and "" ask the system.
    {"device.memory_mb", SettingKind::Number, "0"},
    {"device.language", SettingKind::Text, ""},

    // Base addresses, ending in "/". Without them the built-in tables and a local cloud folder are used.
    {"tables.url", SettingKind::Url, ""},
    {"tables.test_url", SettingKind::Url, ""},
    {"cloud_save.url", SettingKind::Url, ""},

    {"links.privacy_policy", SettingKind::Url, "https://vantorel.example/privacy"},
    {"links.terms", SettingKind::Url, "https://vantorel.example/terms"},
    {"links.store", SettingKind::Url, "https://vantorel.example/store"},
};

}  // namespace platform
