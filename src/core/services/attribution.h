#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

namespace AdjustManager {
/// Starts the attribution service. Runs before the first scene.
void InitializeAdjust();
}  // namespace AdjustManager

/// Attribution events. They need no consent.
namespace AdjustEventsManager {

/// A kind of event. The service knows it by a secret token, which is the value of this setting.
struct EventToken {
    std::string_view setting;
};

inline constexpr EventToken adjustIAPEvent{"attribution.purchase_token"};
inline constexpr EventToken adjustBuy1IAPEvent{"attribution.first_purchase_token"};
inline constexpr EventToken adjustBuy2IAPEvent{"attribution.second_purchase_token"};
inline constexpr EventToken adjustEventReachLv10{"attribution.level10_token"};
inline constexpr EventToken adjustEventDonutUnlock{"attribution.donut_unlock_token"};
inline constexpr EventToken adjustEventRoom2{"attribution.room2_token"};
inline constexpr EventToken adjustEventWatchRewarded{"attribution.watch_rewarded_token"};
inline constexpr EventToken adjustEventXPromoImpression{"attribution.xpromo_impression_token"};

void CallCustomEvent(EventToken eventToken, std::string_view eventName, std::string_view message);
void CallRevenueEvent(EventToken eventToken, double revenue, std::string_view currency, std::string_view transactionId);
/// "User " followed by the text.
std::string message(std::string_view text);

}  // namespace AdjustEventsManager
}  // namespace vantorel
