/*
 * Holds the strings under which events reach analytics, as compile-time constants that a sender
 * passes to SendIfAgreed or SendEvent. They are views of string literals, so they stay valid for
 * the whole run, and SendEvent makes its own std::string of the name. The identifier matters to
 * the code alone, while the string is what the service receives: changing it makes later reports
 * count as a different event. Whether an event needs the player's consent is not recorded here; it
 * depends on which of the two functions the sender calls.
 */
#pragma once

#include <string_view>

/// Names of gameplay and lifecycle events. The two that begin with time_spent are prefixes, followed by a number.
namespace vantorel::AllAnalyticsEvents {

inline constexpr std::string_view UserData = "user_data";
// The string is spelt "resturant_open", unlike its identifier and the restaurant_..._opened names
// below, so a filter for "restaurant" in the reports does not catch it.
inline constexpr std::string_view RestaurantOpen = "resturant_open";
inline constexpr std::string_view ToDoTask = "todo_task";
inline constexpr std::string_view DailyQuestComplete = "daily_quest_complete";
inline constexpr std::string_view GeneralQuestComplete = "general_quest_complete";
inline constexpr std::string_view RateButtonOnFeedback = "rate_button_on_feedback";
// The two consent answers have to go through SendEvent: once a refusal is stored as Declined,
// SendIfAgreed drops each event, so gdpr_decline would never arrive by that path.
inline constexpr std::string_view GDPRAccept = "gdpr_accept";
inline constexpr std::string_view GDPRDecline = "gdpr_decline";
inline constexpr std::string_view PlayButtonClickedInMain = "play_button_clicked_in_main";
inline constexpr std::string_view OpenNewRoom = "open_new_room";
inline constexpr std::string_view NoMoreLivesShows = "no_more_lives_shows";
inline constexpr std::string_view BonusPotShows = "bonus_pot_shows";
inline constexpr std::string_view WaiterUpgrade = "waiter_upgrade";
inline constexpr std::string_view RefillLives = "refill_lives";
inline constexpr std::string_view DoubleCoinsByWatchAd = "double_coins_by_watch_ad";
inline constexpr std::string_view ToDoWatchAd = "todo_watch_ad";
inline constexpr std::string_view LimitedTimeDealShows = "limited_time_deal_shows";
// These fourteen follow the play order of RestaurantId from DonutRestaurant to Baklava;
// BurgerRestaurant, the first, has no such event here. The middle word is not the restaurant's
// sceneName: DuckAndDonuts has "Duck&Donuts" there and "ducks" here, PieAndSteak has "Pie&Steak"
// and "piesteak". A sender therefore needs an explicit mapping from id to event and cannot build
// the name from the catalogue.
inline constexpr std::string_view restaurant_donuts_opened = "restaurant_donuts_opened";
inline constexpr std::string_view restaurant_fish_opened = "restaurant_fish_opened";
inline constexpr std::string_view restaurant_hotdog_opened = "restaurant_hotdog_opened";
inline constexpr std::string_view restaurant_breakfast_opened = "restaurant_breakfast_opened";
inline constexpr std::string_view restaurant_lunch_opened = "restaurant_lunch_opened";
inline constexpr std::string_view restaurant_dessert_opened = "restaurant_dessert_opened";
inline constexpr std::string_view restaurant_sausages_opened = "restaurant_sausages_opened";
inline constexpr std::string_view restaurant_ribs_opened = "restaurant_ribs_opened";
inline constexpr std::string_view restaurant_ducks_opened = "restaurant_ducks_opened";
inline constexpr std::string_view restaurant_fishburger_opened = "restaurant_fishburger_opened";
inline constexpr std::string_view restaurant_french_opened = "restaurant_french_opened";
inline constexpr std::string_view restaurant_lobster_opened = "restaurant_lobster_opened";
inline constexpr std::string_view restaurant_piesteak_opened = "restaurant_piesteak_opened";
inline constexpr std::string_view restaurant_baklava_opened = "restaurant_baklava_opened";
inline constexpr std::string_view rewards_seen = "rewards_seen";
inline constexpr std::string_view first_time_purchase = "first_time_purchase";
inline constexpr std::string_view first_game_open = "first_game_open";
// Incomplete by itself: the sender has to join the number to it in a string of its own, since a
// string_view cannot grow.
inline constexpr std::string_view time_spent_to_level = "time_spent_to_level";
inline constexpr std::string_view time_spent_hours = "time_spent_hours";
// Here the minutes are part of the fixed name, in steps of 15 from 15 to 90, so a further step,
// such as 105, would need a constant of its own.
inline constexpr std::string_view session_15_minutes = "session_15_minutes";
inline constexpr std::string_view session_30_minutes = "session_30_minutes";
inline constexpr std::string_view session_45_minutes = "session_45_minutes";
inline constexpr std::string_view session_60_minutes = "session_60_minutes";
inline constexpr std::string_view session_75_minutes = "session_75_minutes";
inline constexpr std::string_view session_90_minutes = "session_90_minutes";
// The days are not consecutive: 1, 3, 5, 7 and 14 have a name, while days such as 2 or 10 have
// none.
inline constexpr std::string_view retention_day1 = "retention_day1";
inline constexpr std::string_view retention_day3 = "retention_day3";
inline constexpr std::string_view retention_day5 = "retention_day5";
inline constexpr std::string_view retention_day7 = "retention_day7";
inline constexpr std::string_view retention_day14 = "retention_day14";

}  // namespace vantorel::AllAnalyticsEvents

/// Names of screen and click events.
namespace vantorel::NewFirebaseEvents {

inline constexpr std::string_view app_open = "app_open";
inline constexpr std::string_view app_close = "app_close";
inline constexpr std::string_view cover_view = "cover_view";
inline constexpr std::string_view cover_play_click = "cover_play_click";
inline constexpr std::string_view cover_fb_login_click = "cover_fb_login_click";
inline constexpr std::string_view cover_apple_login_click = "cover_apple_login_click";
inline constexpr std::string_view fb_login = "fb_login";
inline constexpr std::string_view settings_modal_view = "settings_modal_view";
// On and off are separate events rather than one event with a parameter, so the sender chooses
// between two constants.
inline constexpr std::string_view settings_music_on_click = "settings_music_on_click";
inline constexpr std::string_view settings_music_off_click = "settings_music_off_click";
inline constexpr std::string_view settings_sounds_on_click = "settings_sounds_on_click";
inline constexpr std::string_view settings_sounds_off_click = "settings_sounds_off_click";
inline constexpr std::string_view settings_language_click = "settings_language_click";
inline constexpr std::string_view settings_confidential_click = "settings_confidential_click";
inline constexpr std::string_view settings_fb_login_click = "settings_fb_login_click";
inline constexpr std::string_view settings_fb_logout_click = "settings_fb_logout_click";
inline constexpr std::string_view checklist_modal_view = "checklist_modal_view";
inline constexpr std::string_view checklist_todos_click = "checklist_todos_click";
inline constexpr std::string_view checklist_jobs_click = "checklist_jobs_click";
inline constexpr std::string_view checklist_todos_task_click = "checklist_todos_task_click";
inline constexpr std::string_view checklist_jobs_cook_now_click = "checklist_jobs_cook_now_click";
inline constexpr std::string_view level_cover_activate_boost_click = "level_cover_activate_boost_click";
inline constexpr std::string_view level_cover_gems_click = "level_cover_gems_click";
inline constexpr std::string_view level_cover_info_click = "level_cover_info_click";
inline constexpr std::string_view level_cover_utensils_shop_click = "level_cover_utensils_shop_click";
inline constexpr std::string_view level_cover_waiters_shop_click = "level_cover_waiters_shop_click";
inline constexpr std::string_view level_cover_play_click = "level_cover_play_click";
inline constexpr std::string_view level_start = "level_start";
inline constexpr std::string_view level_end = "level_end";

}  // namespace vantorel::NewFirebaseEvents
