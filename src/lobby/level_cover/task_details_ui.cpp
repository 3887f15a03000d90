/*
 * Builds the cover from the prepared level's data and starts the level from it. Awake fills three
 * columns: the restaurant with its shop buttons, the goals with boosters and play buttons, and the
 * friends' board. Both ways to play end in StartPreparedLevel, the one with a video after choosing
 * a random boost. Closing the cover or tapping a shop button publishes BoostsAbortGameEvent
 * instead. LevelData has to be set before the cover opens.
 */
#include "lobby/level_cover/task_details_ui.h"

#include "core/analytics/analytics_events.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/motion/scale_effects.h"
#include "core/popups/open_popup.h"
#include "core/services/milestone_events.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "engine/ui/layout.h"
#include "level/preparation/restaurant_preparing.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "level_rules/screens/difficulty_look.h"
#include "level_rules/screens/friends_goal.h"
#include "level_rules/screens/goal_cards.h"
#include "lobby/level_cover/play_popup_opener.h"
#include "lobby/lobby_events.h"
#include "lobby/tablet/restaurant_picture.h"
#include "lobby/top_menu/active_specific_button.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

using namespace NewFirebaseEvents;
using NameOfButton = ActiveSpecificButton::NameOfButton;

constexpr float kPanelWidth = 1800;
constexpr float kRulesWidth = 900;
/// Levels lost in a row after which the cover suggests better equipment.
constexpr int kLossesForReminder = 3;
// A board 500 wide is drawn 360 wide, and its place in the row gets that size.
constexpr float kBoardScale = 0.72f;
constexpr float kColumnGap = 30;

void DropBoosts() {
    GetEvent<BoostsAbortGameEvent>().InvokeForGlobal();
}

// Only the view is captured, so the text behind `eventName` has to outlive the button. The object
// must carry a Button.
void ReportTaps(Object& button, std::string_view eventName) {
    button.Require<Button>().clicked.Subscribe(&button, [eventName] { ReportCoverEvent(eventName); });
}

Object& AddShopButton(Object& row, NameOfButton name, std::string_view eventName) {
    ui::PushButton& button = ActiveSpecificButton::AddTo(row, name);
    button.OnTap(&button, DropBoosts);
    ReportTaps(button.GetObject(), eventName);
    return button.GetObject();
}

}  // namespace

void PlayPopupOpener::OpenPopup(int level, const std::string& restaurantSceneName) {
    // Unqualified, the name would find this function's own namespace first, and the template would
    // be hidden.
    vantorel::OpenPopup<TaskDetailsUI>(PopupOpenMode::ChildReplace, level, restaurantSceneName);
}

void TaskDetailsUI::Awake() {
    const LevelData& level = Global<AppModel>().LevelData.value();
    Object& body = MakeFrame({.size = {kPanelWidth, 0}, .tint = DifficultyTint(level.DifficultyLevel)});
    Frame().title->SetKey("level_number", targetLevel);

    Object& columns = ui::Row(body, kColumnGap);
    Object& restaurant = ui::Column(columns, 12);
    Object& rules = ui::Column(columns, 12, {.size = {kRulesWidth, 0}});
    AddRules(rules, level);
    AddRestaurant(restaurant);
    // The row lays out sizes, not scales, so the smaller board stands in a box of the size that it is drawn at.
    Object& boardPlace = ui::Box(columns, "FriendsGoalPlace");
    Object& board = FriendsGoalUI::Make(boardPlace, true).GetObject();
    board.SetScale(kBoardScale);
    boardPlace.SetSize(board.Size() * kBoardScale);
    // The frame starts with height 0 and takes it from the columns, so they have to be filled by
    // now.
    Frame().FitHeightTo(columns);
    AddDifficultyBadge(Frame().panel, level.DifficultyLevel);

    const auto gems = ui::GemsIndicator(GetObject(), {.anchor = anchor::kTopRight, .at = {-20, -8}});
    ReportTaps(*gems.root.Find("Add"), level_cover_gems_click);
}

Task<> TaskDetailsUI::AppearAnimation() {
    co_await Dialog::AppearAnimation();
    // The popup's state may change while the animation is awaited, so the event goes out only if
    // the cover is still on screen.
    if (State() == PopupState::OnScreen) GetEvent<TaskDetailsUiOpenEvent>().InvokeForGlobal();
}

void TaskDetailsUI::AddRestaurant(Object& column) {
    // The result is used directly, so targetRestaurant has to name a restaurant in the config.
    const RestaurantsConfig::Entry& restaurant = *RestaurantsConfig::GetRestaurantByName(targetRestaurant);
    AddRestaurantPicture(column, restaurant, {});
    ui::Text(column, restaurant.localizationKey, ui::Sized(ui::kHeading, 40), {.size = {380, 60}});
    AddRestaurantProgress(column, restaurant, {.size = {330, 52}});
    ui::Box(column, "Gap", {.size = {1, 24}});

    Object& shops = ui::Row(column);
    Object& shopButton = AddShopButton(shops, NameOfButton::Shop, level_cover_utensils_shop_click);
    AddShopButton(shops, NameOfButton::TeamUpgrade, level_cover_waiters_shop_click);
    // The button's own state is tested first: while it is hidden, the reminder is neither shown
    // nor marked as shown, and stays due. Two failures give no bubble, three do.
    if (shopButton.IsActiveSelf() && Progress::FailuresSinceShopReminder() >= kLossesForReminder) {
        Progress::ShopReminderShown();
        // AddReminder measures where the button stands, so the row has to be arranged now and not
        // at some later layout.
        shops.Require<Layout>().Arrange();
        AddReminder(shopButton);
    }
}

/// A bubble over the button, which a tap puts away.
void TaskDetailsUI::AddReminder(Object& shopButton) {
    // The bubble is centred on the row while its tail points at the button. For a button 100 left
    // of the centre this is -100: the bubble moves 100 to the right of the button, and the tail
    // 100 to the left within the bubble.
    const float offCentre = shopButton.Parent()->ToLocal(shopButton.WorldPosition()).x;
    auto& bubble = ui::SpriteButton(shopButton, "Reminder", "ui/bubble",
                                    {.anchor = anchor::kTop, .at = {-offCentre, 208}, .size = {420, 168}});
    ui::Icon(bubble.Face(), "ui/bubble_tail", {.anchor = anchor::kBottom, .at = {offCentre, -24}});
    ui::Text(bubble.Face(), "cover_reminder", ui::Sized(ui::kBody, 32), {.at = {0, 4}, .size = {370, 134}});
    bubble.OnTap(this, [&bubble] { bubble.GetObject().SetActive(false); });
    bubble.GetObject().Add<ScaleInOut>();
}

void TaskDetailsUI::AddRules(Object& column, const LevelData& level) {
    ui::Text(column, "cover_goals", ui::kNote, {.size = {0, 40}});
    for (Object* card : AddGoalCards(column, level).Children()) ReportTaps(*card, level_cover_info_click);
    ui::Text(column, "cover_boosters", ui::kNote, {.size = {0, 40}});
    // The boosters' tags stick out above them.
    ui::Box(column, "Gap", {.size = {1, 8}});
    pregameBoostButtonsUi = PregameBoostButtonsUi::Make(column);
    ui::Box(column, "Gap", {.size = {1, 4}});
    AddPlayButtons(ui::Row(column));
}

void TaskDetailsUI::AddPlayButtons(Object& row) {
    const ui::Place size{.size = {430, 136}};
    // Asked once, while the cover is built. Without a ready video btnPlayWithBoost stays empty,
    // and PlayWithRandomBoost can't be reached, as only this button calls it.
    if (Global<AdManager>().IsRewardedAdsReady()) {
        btnPlayWithBoost =
            ui::IconTextButton(row, "PlayWithBoost", "ui/video", "cover_play_with_boost", ui::Tint::Purple, size);
        btnPlayWithBoost->Caption().SetStyle(ui::Sized(ui::kCaption, 36));
        btnPlayWithBoost->OnTap(this, &TaskDetailsUI::PlayWithRandomBoost);
    }
    ui::IconTextButton(row, "Play", "ui/play", "lobby_play", ui::Tint::Green, size).OnTap(this, &TaskDetailsUI::Play);
}

void TaskDetailsUI::Play() {
    ReportCoverEvent(level_cover_play_click);
    RestaurantPreparing::StartPreparedLevel(targetRestaurant);
}

void TaskDetailsUI::PlayWithRandomBoost() {
    // Keeps a second tap from asking for another video. Only `cancelled` enables the button again,
    // since `watched` goes on to the level.
    btnPlayWithBoost->SetInteractable(false);
    // The cover may be gone when the video ends, so the callbacks hold references that they test
    // instead of a bare `this`.
    const auto watched = [cover = Ref(this)] {
        if (!cover) return;
        // The boost has to be selected before the start, or the level would begin without it.
        cover->pregameBoostButtonsUi->SelectRandomBoost();
        RestaurantPreparing::StartPreparedLevel(cover->targetRestaurant);
    };
    const auto cancelled = [button = btnPlayWithBoost] {
        if (button) button->SetInteractable(true);
    };
    Global<AdManager>().ShowVideo("playWithBoost", watched, cancelled);
}

void TaskDetailsUI::CloseButtonClick() {
    DropBoosts();
    Dialog::CloseButtonClick();
}

}  // namespace vantorel
