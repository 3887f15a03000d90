#pragma once

/// The sorting layers of the whole game, back to front, for `Object::SetSorting`.
namespace vantorel::layer {

inline constexpr int kBackground = -10;
/// Customers at their spots and on their way out, behind the counter and the kitchen.
inline constexpr int kCustomers = -5;
/// The bubbles of those who wait: above the counter's edge, which the kitchen never rises over.
inline constexpr int kOrderBubbles = -4;
/// Customers on their way in pass in front of those who wait and of their bubbles, still behind the counter.
inline constexpr int kArrivingCustomers = -3;
inline constexpr int kDefault = 0;
/// Sparks over the lobby's rooms.
inline constexpr int kRoomEffects = 5;
/// A scene's own canvas, and dishes on their way to a customer.
inline constexpr int kUI = 10;
/// The HUD and the lobby's top menu.
inline constexpr int kTopPanel = 20;
/// Signs that drop out of the HUD over its other pieces, as the level's "Closed" sign does over the wallet.
inline constexpr int kTopPanelSigns = 25;
/// Earnings on their way to the HUD.
inline constexpr int kCoinLayer = 30;
/// The shop, which covers the lobby.
inline constexpr int kShop = 35;
inline constexpr int kPopup = 40;
/// Prizes and effects that fly over popups.
inline constexpr int kEffects = 50;
inline constexpr int kTutorial = 60;
inline constexpr int kLoading = 70;
/// Short messages and the waiting screen.
inline constexpr int kMessage = 80;
/// What a phone would draw over the game: the store's sheet, adverts, sign-in.
inline constexpr int kSystem = 90;

}  // namespace vantorel::layer
