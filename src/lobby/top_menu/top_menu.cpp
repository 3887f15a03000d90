/*
 * Builds the lobby's main page and keeps it in step with the player's progress. TopMenu::AddTo
 * lays out the top and bottom panels and hands them to the controller that slides them. The
 * building steps fill the object references through which the refreshing methods later write.
 * Those refreshes run on enabling, on model events and when the lobby is restored. The tablet
 * opens through a popup creator, and the way to its jobs tab can lead through an interstitial.
 */
#include "lobby/top_menu/top_menu.h"

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/levels_table.h"
#include "core/model/progress.h"
#include "core/motion/scale_effects.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/scenes/scene_management.h"
#include "core/services/quests_service.h"
#include "core/services/remote_configuration.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "engine/scene/search.h"
#include "engine/ui/layout.h"
#include "level_rules/screens/difficulty_look.h"
#include "lobby/tablet/tablet_menu.h"
#include "lobby/todo/open_tasks.h"
#include "lobby/top_menu/active_specific_button.h"
#include "lobby/top_menu/lives_indicator.h"
#include "lobby/top_menu/lobby_top_menu_controller.h"
#include "lobby/top_menu/picture_button.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/no_ads/no_ads_offer.h"
#include "monetization/piggy_bank/piggy_bank_popup.h"
#include "monetization/purchase_deal/purchase_deal_popup.h"
#include "monetization/weekend_deal/weekend_deal_panel.h"
#include "monetization/winning_pot/winning_pot_popup.h"
#include "screens/settings/settings_panel.h"

namespace vantorel {
namespace {

constexpr float kEdge = 28;
constexpr Vec2 kTabletButtonSize{210, 210};
constexpr Vec2 kJobsButtonSize{500, 190};
constexpr Vec2 kSmallCounter{220, 0};
// Wide enough for seven digits at full size, since totals reach the millions, with the corner's counter and the
// settings still beside them at 4:3.
constexpr Vec2 kWalletCounter{340, 0};
constexpr Vec2 kWalletCounterWithPlus{390, 0};
constexpr float kWalletDigits = 40;
constexpr Vec2 kQuestsButtonSize{130, 130};

/// Shows the lobby's one tablet, which outlives each opening.
class TabletMenuOpener : public IPopupCreator {
public:
    TabletMenuOpener(TabletMenu& tabletMenu, TabletMenuTab tab) : tabletMenu(tabletMenu), tab(tab) {}

    Task<Ref<IPopup>> CreatePopup() override {
        // The tab is set at each opening, since the same tablet serves them all and may still be
        // on the tab of the last one.
        tabletMenu->SetTab(tab);
        co_return Ref<IPopup>(tabletMenu);
    }
    // Names the top panel alone, the group for which LobbyTopMenuController keeps the counters in
    // view and slides the bottom bar out.
    LobbyButtonsGroup VisibleButtons() const override { return LobbyButtonsGroup::TopPanel; }
    // The tablet is used again by the next opening, so there is nothing to free.
    void ReleasePopup() override {}

private:
    Ref<TabletMenu> tabletMenu;
    TabletMenuTab tab;
};

LevelData::LevelDifficult NextDifficulty() {
    const AppModel& model = Global<AppModel>();
    // With everything completed there is no next level, and without the restaurant's CSV there is
    // no table to read it from; both count as Normal.
    if (model.AllRestaurantsCompleted() || !Global<CsvLoadingService>().HasRestaurantCsv()) {
        return LevelData::LevelDifficult::Normal;
    }
    return model.RestaurantCSV.Table<LevelsTable>()
        .Level(model.LevelToPlayIn(*model.GetCurrentRestaurant()))
        .DifficultyLevel;
}

/// Every pack falls back on the default one, which has a frame for each difficulty.
Sprite JobsButtonFrame(LevelData::LevelDifficult difficulty) {
    using enum CustomAssetType;
    constexpr CustomAssetType kFrames[] = {MenuIconJobsNormal, MenuIconJobsHard, MenuIconJobsVeryHard};
    // The difficulty's numeric value is the index, so the array has to follow the enum's order and
    // gain an entry with each new difficulty.
    return Sprite(Global<AddressableAssetsProvider>().GetAsset(kFrames[static_cast<int>(difficulty)]).value());
}

}  // namespace

TopMenu& TopMenu::AddTo(Object& page, TabletMenu& tabletMenu) {
    TopMenu& menu = page.Add<TopMenu>();
    menu.PublishInstance();
    menu.tabletMenu = tabletMenu;
    Object& topPanel = ui::Fill(page, "TopPanel");
    Object& bottomBar = ui::Fill(page, "BottomBar");
    Object& counters = menu.AddTopPanel(topPanel);
    menu.AddBottomBar(bottomBar);
    // Comes last because it needs both panels and the wallet row, which AddTopPanel returns.
    page.Add<LobbyTopMenuController>(topPanel, bottomBar, counters);
    return menu;
}

Object& TopMenu::AddTopPanel(Object& panel) {
    Object& wallet = ui::Row(panel, ui::kGap, {.anchor = anchor::kTopLeft, .at = {kEdge, -20}});
    pointers.hearts = AddLivesIndicator(wallet);
    const auto seven = [](const ui::CounterParts& counter) -> Object& {
        counter.value.SetStyle(ui::Sized(counter.value.Style(), kWalletDigits));
        return counter.root;
    };
    pointers.coins = seven(ui::CoinsIndicator(wallet, {.size = kWalletCounter}));
    pointers.gems = seven(ui::GemsIndicator(wallet, {.size = kWalletCounterWithPlus}));
    pointers.stars = seven(ui::StarsIndicator(wallet, {.size = kWalletCounter}));
    AddQuestsButton(panel);

    Object& corner = ui::Row(panel, ui::kGap, {.anchor = anchor::kTopRight, .at = {-kEdge, -12}});
    pointers.level = ui::Counter(corner, "LevelsWon", "ui/trophy", {.size = kSmallCounter}).root;
    ui::SquareButton(corner, "Settings", "ui/gear", ui::Tint::Blue, {.size = {104, 111}})
        .OnTap(this, SettingsPanel::Open);
    return wallet;
}

void TopMenu::AddQuestsButton(Object& panel) {
    auto& button = ui::SquareButton(panel, "Quests", "lobby/quest_scroll", ui::Tint::Gold,
                                    {.anchor = anchor::kTopLeft, .at = {kEdge, -140}, .size = kQuestsButtonSize});
    button.OnTap(this, [] { Global<QuestsPopupOpener>().OpenPopup(); });
    // The parent of what Badge returns is kept, so that the whole marker is switched and pulses,
    // not only its inner part.
    questsMarker = ui::Badge(button.Face()).GetObject().Parent();
    questsMarker->Add<PingPongScaler>();
    questsButton = button.GetObject();
}

void TopMenu::CheckForQuestReward() {
    const IQuestsService& quests = Global<IQuestsService>();
    // The button depends on a saved flag and so can stay between rewards, while the marker follows
    // what the service says at this moment.
    questsButton->SetActive(GPrefs::GetInt(SaveKeys::FirstQuests) == 1);
    questsMarker->SetActive(quests.IsAnyRewardWaiting());
}

void TopMenu::AddBottomBar(Object& bar) {
    Object& row = ui::Row(bar, ui::kGap, {.anchor = anchor::kBottomLeft, .at = {kEdge, kEdge}});
    // Only the alignment changes; the rest of the row's rule is read and written back. Buttons of
    // different heights, 210 for the tablet and 172 for the shop, then stand on one line.
    LayoutRule standing = row.Require<Layout>().Rule();
    standing.align = anchor::kBottomLeft;
    row.Require<Layout>().SetRule(standing);

    auto& tablet = AddPictureButton(row, "Tablet", CustomAssetType::MenuIconTablet, "tablet_todos", ui::Tint::Blue,
                                    kTabletButtonSize);
    tablet.OnTap(this, &TopMenu::OpenTodosMenu);
    tasksBadge = ui::Badge(tablet.Face()).GetObject().Parent();
    tasksBadge->Add<PingPongScaler>();
    ActiveSpecificButton::AddTo(row, ActiveSpecificButton::NameOfButton::Shop);
    ActiveSpecificButton::AddTo(row, ActiveSpecificButton::NameOfButton::TeamUpgrade);

    auto& jobs = ui::SpriteButton(bar, "Jobs", "ui/button_green",
                                  {.anchor = anchor::kBottomRight, .at = {-kEdge, kEdge}, .size = kJobsButtonSize});
    jobs.OnTap(this, [this] {
        // Published before the menu opens, so listeners hear of the tap even when an interstitial
        // comes first.
        GetEvent<LobbyPlayButtonClickGameEvent>().InvokeForGlobal();
        OpenJobsMenu();
    });
    pointers.playButton = jobs.GetObject();
    // The offers hang from the top right in a grid, with columns 210 apart and rows 230 apart. As
    // children of the bar they slide away with it.
    AddNoAdsOfferButton(bar, {.anchor = anchor::kTopRight, .at = {-kEdge, -160}});
    AddPurchaseDealButton(bar, {.anchor = anchor::kTopRight, .at = {-kEdge, -390}});
    AddPiggyBankButton(bar, {.anchor = anchor::kTopRight, .at = {-kEdge - 210, -390}});
    AddWinningPotButton(bar, {.anchor = anchor::kTopRight, .at = {-kEdge - 210, -160}});
    AddSuperDealButton(bar, {.anchor = anchor::kTopRight, .at = {-kEdge - 420, -160}});
}

Label& TopMenu::StarCounter() const {
    // Inactive objects are searched too, so the label is found while the page is hidden.
    // AddTopPanel must have set the stars pointer before.
    return *FindInChildren<Label>(pointers.stars, Inactive::Include);
}

void TopMenu::OnEnable() {
    Global<AppModel>().Stats.Stars.Subscribe(WhileEnabled(), [this] { ShowAffordableTasks(); });
    Global<CsvLoadingService>().restaurantCsvLoaded.Subscribe(WhileEnabled(), [this] { ShowNextLevel(); });
    Global<IQuestsService>().OnQuestUpdated.Subscribe(WhileEnabled(), [this] { CheckForQuestReward(); });
    // Changes made while the page was disabled reached no listener, so these are read afresh.
    ShowNextLevel();
    CheckForQuestReward();
}

void TopMenu::LobbyRestored() {
    ShowAffordableTasks();
    CheckForQuestReward();
    ShowNextLevel();
}

void TopMenu::ShowAffordableTasks() {
    const int count = CountAffordableTasks();
    tasksBadge->SetActive(count > 0);
    // Inactive children must be included, as the badge has just been hidden when the count is 0.
    FindInChildren<Label>(tasksBadge, Inactive::Include)->SetText(std::to_string(count));
}

void TopMenu::ShowNextLevel() {
    pointers.level->Find("Value")->Require<Label>().SetText(std::to_string(Progress::LevelsWon()));

    auto& button = pointers.playButton->Require<ui::PushButton>();
    const LevelData::LevelDifficult difficulty = NextDifficulty();
    button.SetFrame(JobsButtonFrame(difficulty));
    Object& face = button.Face();
    // The face is filled anew at each call; without this, the icons, texts and medals of earlier
    // calls would pile up.
    ui::Clear(face);

    // Without a current restaurant the button gets a trophy, the jobs caption and "coming_soon" in
    // place of a level number.
    const RestaurantData* restaurant = Global<AppModel>().GetCurrentRestaurant();
    const char* icon = restaurant ? RestaurantsConfig::GetRestaurantById(restaurant->id)->icon : "ui/trophy";
    ui::Icon(face, icon, {.anchor = anchor::kLeft, .at = {8, 22}, .size = {200, 180}});
    ui::Text(face, restaurant ? "lobby_play" : "tablet_jobs", ui::Sized(ui::kTitle, 72),
             {.at = {92, 38}, .size = {270, 96}});
    Label& level = ui::Text(face, "coming_soon", ui::Sized(ui::kCaption, 38), {.at = {92, -30}, .size = {270, 56}});
    level.GetObject().SetName("NextLevel");
    // The level that Play opens, which is the restaurant's own also in a save whose progress is out of order.
    if (restaurant) level.SetKey("level_number", Global<AppModel>().LevelToPlayIn(*restaurant));
    AddDifficultyMedal(face, difficulty, {.anchor = anchor::kTop, .at = {92, 172}});
}

void TopMenu::OpenTabletMenu(TabletMenuTab tab) {
    OpenPopup(std::make_shared<TabletMenuOpener>(tabletMenu, tab), PopupOpenMode::Replace);
}

void TopMenu::OpenJobsMenu() {
    // The page may be gone by the time an advert ends, so the callback holds a Ref and checks it
    // before use.
    const auto open = [menu = Ref(this)] {
        if (menu) menu->OpenTabletMenu(TabletMenuTab::Jobs);
    };
    int& openings = Global<SceneManagement>().ShowJobs;
    // With the remote switch on, the first opening goes straight through and makes the count 1,
    // and the second asks for an advert. If that is shown, the count returns to 0; otherwise it
    // stays 1 and the next opening asks again. With the switch off, each opening is direct and
    // adds to the count.
    if (openings == 0 || !Global<RemoteConfiguration>().GetFirebaseInterstitial()) {
        ++openings;
        return open();
    }
    const auto shown = [open] {
        open();
        Global<SceneManagement>().ShowJobs = 0;
        Global<AdManager>().PrepareInterstitial();
    };
    Global<AdManager>().ShowInterstitialAdIS(shown, open);
}

}  // namespace vantorel
