#pragma once

#include <string_view>

namespace platform {

enum class SettingKind {
    Text,
    Flag,       ///< true or false
    Number,     ///< not negative
    Url,        ///< http:// or https://, or empty for "none"
    Behaviour,  ///< how a local backend answers: "ok", "fail", "stall", or a delay in seconds (see ServiceScript)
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
    // The cheat panel, also without the rest of "debug".
    {"cheats", SettingKind::Flag, "false"},

    {"network.reachable", SettingKind::Flag, "true"},
    // The maintenance notice over the main menu: 0 for none, 1 for one that can be closed, 2 for one that cannot.
    {"maintenance", SettingKind::Number, "0"},
    // 0 and "" ask the system.
    {"device.memory_mb", SettingKind::Number, "0"},
    {"device.language", SettingKind::Text, ""},
    // The version of the phone's system. Up to 23 there is no cloud save.
    {"device.api_level", SettingKind::Number, "34"},

    // Base addresses, ending in "/". Without them the built-in tables and a local cloud folder are used.
    {"tables.url", SettingKind::Url, ""},
    {"tables.test_url", SettingKind::Url, ""},
    {"cloud_save.url", SettingKind::Url, ""},
    {"cloud_save.folder", SettingKind::Text, ""},
    {"cloud_save.timeout", SettingKind::Number, "10"},
    // Where restaurants and rooms download their content packs; without it everything is on disk with the game.
    {"content.url", SettingKind::Url, ""},
    // The server of cross-promotion media; only addresses under it are fetched. Without it the sample picture and
    // clip shipped with the game answer at their two addresses.
    {"xpromo.url", SettingKind::Url, ""},

    {"analytics.behaviour", SettingKind::Behaviour, "ok"},
    {"sign_in.behaviour", SettingKind::Behaviour, "ok"},
    {"platform_sign_in.behaviour", SettingKind::Behaviour, "ok"},
    {"cloud_save.behaviour", SettingKind::Behaviour, "ok"},
    {"remote_config.behaviour", SettingKind::Behaviour, "ok"},
    {"remote_config.file", SettingKind::Text, ""},

    {"store.behaviour", SettingKind::Behaviour, "ok"},
    // Why a store that fails does so: this, "NoProductsAvailable" or "AppNotKnown".
    {"store.failure", SettingKind::Text, "PurchasingUnavailable"},
    // For the two providers "fail" is "no fill".
    {"ads.mediation.behaviour", SettingKind::Behaviour, "ok"},
    {"ads.fallback.behaviour", SettingKind::Behaviour, "ok"},
    // An advert that loaded and then fails as it is about to show, so that the game's failure paths can be tried.
    {"ads.mediation.fails_to_display", SettingKind::Flag, "false"},
    {"ads.fallback.fails_to_display", SettingKind::Flag, "false"},
    {"ads.bidding.behaviour", SettingKind::Behaviour, "ok"},
    {"ads.consent.behaviour", SettingKind::Behaviour, "ok"},
    // The consent form is shown in "EEA" and when this is unknown. A simulated device is in "US" unless told otherwise.
    {"ads.region", SettingKind::Text, ""},

    // Secrets of a build; the local backend needs none.
    {"attribution.app_token", SettingKind::Text, ""},
    {"attribution.purchase_token", SettingKind::Text, ""},
    {"attribution.first_purchase_token", SettingKind::Text, ""},
    {"attribution.second_purchase_token", SettingKind::Text, ""},
    {"attribution.level10_token", SettingKind::Text, ""},
    {"attribution.donut_unlock_token", SettingKind::Text, ""},
    {"attribution.room2_token", SettingKind::Text, ""},
    {"attribution.watch_rewarded_token", SettingKind::Text, ""},
    {"attribution.xpromo_impression_token", SettingKind::Text, ""},
    {"ads.mediation.sdk_key", SettingKind::Text, ""},
    {"ads.mediation.interstitial_unit", SettingKind::Text, ""},
    {"ads.mediation.rewarded_unit", SettingKind::Text, ""},
    {"ads.bidding.app_key", SettingKind::Text, ""},
    {"ads.bidding.rewarded_slot", SettingKind::Text, ""},
    {"ads.fallback.interstitial_unit", SettingKind::Text, ""},
    {"ads.fallback.rewarded_unit", SettingKind::Text, ""},

    {"links.privacy_policy", SettingKind::Url, "https://vantorel.example/privacy"},
    {"links.terms", SettingKind::Url, "https://vantorel.example/terms"},
    {"links.analytics_privacy", SettingKind::Url, "https://analytics.example/privacy"},
    {"links.adverts_privacy", SettingKind::Url, "https://adverts.example/privacy"},
    {"links.social_privacy", SettingKind::Url, "https://social.example/privacy"},
    {"links.store", SettingKind::Url, "https://vantorel.example/store"},
    {"links.social_page", SettingKind::Url, "https://vantorel.example/community"},
    {"links.photo_page", SettingKind::Url, "https://vantorel.example/photos"},
};

}  // namespace platform
