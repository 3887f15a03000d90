/*
 * Builds the developer dialog and the button that opens it. When cheats are enabled,
 * AddCheatsButton makes the button, whose tap opens CheatsPanel and hands over the button's own
 * object. The panel's Awake fills one scroll with groups of controls, whose actions call the test
 * tools, the services and the views. While the panel is shown, the opening button is hidden and a
 * running level is paused; closing or destroying the panel undoes both.
 */
#include "app/cheats/cheats_panel.h"

#include <fmt/core.h>

#include <functional>
#include <string>

#include "app/cheats/auto_click.h"
#include "app/cheats/cheat_views.h"
#include "app/cheats/customer_demo.h"
#include "app/cheats/test_tools.h"
#include "core/layers.h"
#include "core/model/app_model.h"
#include "core/model/purchase_deals_model.h"
#include "core/popups/open_popup.h"
#include "core/services/chest_challenge.h"
#include "core/ui/dialog.h"
#include "core/ui/info_canvas.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "events/chest/chest_challenge_service.h"
#include "events/daily/daily_bonus.h"
#include "events/seasons/seasons_service.h"
#include "level/engine/i_main_restaurant.h"
#include "monetization/purchases/in_app_manager.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace vantorel {
namespace {

// Four buttons of 380 take 1520, which leaves 120 for the three gaps between them.
constexpr float kWidth = 1640;
constexpr int kColumns = 4;
constexpr Vec2 kButtonSize{380, 96};
constexpr int kBoostMinutes = 60;
constexpr int kChestPoints = 3;

// Twenty checks, 0.1 s apart, make a wait of about 2 s at most.
constexpr int kTopMenuChecks = 20;
constexpr float kTopMenuCheckSeconds = 0.1f;

// Waits until an object named "Jobs" can be found, then clicks. When the checks run out it clicks
// all the same, which does no harm because a button that is not found is skipped. It is a free
// function that holds nothing of the panel, since the panel closes just before it is called.
Task<> ClickTopMenuOnceShown() {
    for (int check = 0; check < kTopMenuChecks; ++check) {
        if (FindByName("Jobs")) break;
        co_await Seconds(kTopMenuCheckSeconds);
    }
    MethodsForTesting::TopMenuButtonsClick();
}

/// In a level, everything in it stands still while the panel is open.
void OpenRestaurantCheatClickHandler() {
    if (const Ref<IMainRestaurant> level = IMainRestaurant::instance()) level->SetPauseState(RestaurantPausable::All);
}

// Sets None outright; the pause state from before the panel opened is not remembered. In the lobby
// there is no level and nothing happens.
void CloseRestaurantCheatClickHandler() {
    if (const Ref<IMainRestaurant> level = IMainRestaurant::instance()) level->SetPauseState(RestaurantPausable::None);
}

/// A deal product's button. Its purchase is a real one: the store charges it, and the deals hear of it like any
/// other. Nothing is granted here, so the answer is always that the goods have come.
class PurchaseDealCheat : public Component {
public:
    // Called right after the component is added. Buy() reads the field only at a tap, so it does
    // not matter whether Awake() ran before this.
    void SetSku(const std::string& dealSku) {
        sku = dealSku;
        GetObject().Require<ui::PushButton>().Caption().SetText(sku);
    }

private:
    void Awake() override {
        GetObject().Require<ui::PushButton>().OnTap(this, [this] { Buy(); });
    }
    void Buy() const {
        // The callback takes its own copy of the SKU, so it does not depend on this component when
        // the store answers, which may be after the panel has gone.
        Global<InAppManager>().BuyProductID(sku, [sku = sku](bool success, const StoreProduct* product) {
            // All three conditions must hold, the last because the answer could name another
            // product. The result decides only the logged word.
            const bool completed = success && product && product->id == sku;
            Log("Purchase {}", completed ? "completed" : "failed");
            return true;
        });
    }

    std::string sku;
};

/// Developer controls, grouped under plain headings. Nothing here is for players, so the labels are not translated.
/// The button that opened it hides while it is open.
class CheatsPanel : public ui::Dialog {
public:
    // The reference may be empty or its object gone, so ShowPanel() and HidePanel() test it before
    // use.
    explicit CheatsPanel(Ref<Object> openCheatsPanelButton) : openCheatsPanelButton(std::move(openCheatsPanelButton)) {}

private:
    void Awake() override;
    void OnEnable() override;
    void BeforeClose() override;
    void OnDestroy() override;
    void ShowPanel() const;
    void HidePanel() const;

    Object& Group(const std::string& name, const std::string& heading);
    ui::PushButton& Button(Object& group, std::string name, const std::string& label, std::function<void()> action);
    void AddDeals();
    void AddRooms();
    void AddViews();
    void AddGifts();
    void AddWallet();
    void AddOffers();
    void AddBoosters();
    void AddTools();
    void AddLiveEvents();
    void AddSeasons();
    void AddInert();
    void ShowRoom();

    Ref<Object> openCheatsPanelButton;
    // Parent of the headings, grids and view rows; Awake() sets it before it adds the first group.
    Ref<Object> content;
    Ref<Label> roomLabel;
    Ref<engine::Toggle> toTheEnd;
    // Index into kKnownRooms, kept in range by the remainder in the two arrow actions.
    std::size_t room = 0;
};

void CheatsPanel::Awake() {
    Object& body = MakeFrame({.title = "", .size = {1760, 940}, .tint = ui::Tint::Purple});
    Frame().title->SetText("Cheats");
    // This must come before the Add calls, which put their groups into it. The order of those
    // calls is the order in which the groups enter the scroll.
    content = ui::Scroll(body, Axis::Vertical, {.size = {kWidth + 40, 740}}, ui::kGap).Content();
    AddDeals();
    AddRooms();
    AddGifts();
    AddLiveEvents();
    AddViews();
    AddWallet();
    AddOffers();
    AddBoosters();
    AddTools();
    AddSeasons();
    AddInert();
}

// This may run again when the panel comes back from under a gift. ShowPanel() sets fixed states,
// so a repeat changes nothing.
void CheatsPanel::OnEnable() {
    ShowPanel();
}

void CheatsPanel::BeforeClose() {
    // It also hides under a gift that it asked for, and then the level must go on standing still.
    if (IsClosing()) HidePanel();
}

// Swept away by a popup that replaces every other, such as the chest challenge's that a cheat opens.
void CheatsPanel::OnDestroy() {
    // After an ordinary close this is a second call, which only sets the same two states again.
    HidePanel();
}

void CheatsPanel::ShowPanel() const {
    if (openCheatsPanelButton) openCheatsPanelButton->SetActive(false);
    OpenRestaurantCheatClickHandler();
}

void CheatsPanel::HidePanel() const {
    if (openCheatsPanelButton) openCheatsPanelButton->SetActive(true);
    CloseRestaurantCheatClickHandler();
}

// Adds a heading and, as its sibling in the scroll, a grid of four columns. The grid is returned
// so that the caller can fill it.
Object& CheatsPanel::Group(const std::string& name, const std::string& heading) {
    ui::Value(*content, name + "Heading", ui::kHeading, {.size = {kWidth, 64}}).SetText(heading);
    return ui::Grid(*content, kColumns, {ui::kGap, ui::kGap}, {.size = {kWidth, 0}});
}

// Sets the label as plain caption text on a button made with an empty one. The button is returned
// so that a caller can switch it off, as the live events and the inert group do.
ui::PushButton& CheatsPanel::Button(Object& group, std::string name, const std::string& label,
                                    std::function<void()> action) {
    ui::PushButton& button = ui::TextButton(group, std::move(name), "", ui::Tint::Blue, {.size = kButtonSize});
    button.Caption().SetText(label);
    button.OnTap(this, std::move(action));
    return button;
}

void CheatsPanel::AddDeals() {
    Object& group = Group("Deals", "Deal products");
    for (const std::string& sku : Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPacksSKUs()) {
        // Made without Button(), because PurchaseDealCheat sets the caption and the tap action
        // itself. Each button has its own component, as each needs its own SKU.
        ui::PushButton& button = ui::TextButton(group, sku, "", ui::Tint::Blue, {.size = kButtonSize});
        button.GetObject().Add<PurchaseDealCheat>().SetSku(sku);
    }
}

void CheatsPanel::AddRooms() {
    Object& group = Group("Rooms", "Rooms");
    Button(group, "PreviousRoom", "Previous room", [this] {
        // The size is added before 1 is taken away because `room` is unsigned: from room 0 of 5,
        // (0 + 5 - 1) % 5 gives 4, while 0 - 1 would wrap to a huge number.
        room = (room + OpenRoomCheat::kKnownRooms.size() - 1) % OpenRoomCheat::kKnownRooms.size();
        ShowRoom();
    });
    roomLabel = ui::Value(group, "Room", ui::kBody, {.size = kButtonSize});
    Button(group, "NextRoom", "Next room", [this] {
        room = (room + 1) % OpenRoomCheat::kKnownRooms.size();
        ShowRoom();
    });
    Object& pair = ui::Row(group, 16, {.size = kButtonSize});
    ui::Value(pair, "ToTheEndLabel", ui::kBody, {.size = {200, 60}}).SetText("To the end");
    // Starts on, so an untouched "Open room" also marks the tasks of the last group.
    toTheEnd = ui::Switch(pair, "ToTheEnd", true);
    Button(group, "OpenRoom", "Open room", [this] {
        // The room is read at the tap, not when the button is built, so the action follows the
        // arrows.
        const std::string_view id = OpenRoomCheat::kKnownRooms[room];
        OpenRoomCheat::OpenRoom(id, toTheEnd->IsOn());
        InfoCanvas::ShowInfo(fmt::format("{} opened, as the lobby shows when it loads", id));
    });
    Button(group, "ResetRoom", "Reset room", [this] {
        const std::string_view id = OpenRoomCheat::kKnownRooms[room];
        OpenRoomCheat::ResetRoom(id);
        InfoCanvas::ShowInfo(fmt::format("{} reset, as the lobby shows when it loads", id));
    });
    // Must follow the creation of the room label, which it writes to.
    ShowRoom();
}

void CheatsPanel::ShowRoom() {
    roomLabel->SetText(fmt::format("Room {}", OpenRoomCheat::kKnownRooms[room]));
}

// The rows take the full width instead of a cell in a grid, so the heading is added here by hand
// and Group() is not used.
void CheatsPanel::AddViews() {
    ui::Value(*content, "ViewsHeading", ui::kHeading, {.size = {kWidth, 64}}).SetText("Views, which change nothing");
    const Vec2 size{kWidth, kButtonSize.y};
    ChangeRestaurantCheat::Add(*content, size);
    WeekendSettingsCheat::Add(*content, size);
    LastIngameActivityCheat::Add(*content, size);
}

void CheatsPanel::AddGifts() {
    using namespace MethodsForTesting;
    Object& group = Group("Gifts", "Gifts");
    // Functions without parameters are passed as they are; those that need a number are wrapped in
    // a lambda.
    Button(group, "UnlimitedLivesGift", "Unlimited lives", GetUnlimitedLivesGift);
    Button(group, "WelcomeBackGift", "Welcome back", GetWelcomeBackPack);
    Button(group, "ComboPack", "Combo pack", GetComboPack);
    Button(group, "SmallTestGift", "Test gift of 3", [] { GetCustomGiftPack(3); });
    Button(group, "TestGift", "Test gift of all", [] { GetCustomGiftPack(TestCustomGiftPack::kNames.size()); });
}

// What players of this release never meet: it runs the same code as it would for them.
void CheatsPanel::AddLiveEvents() {
    Object& group = Group("LiveEvents", "Chest challenge, older daily bonus");
    // The service may be absent. Its two buttons are then still shown but switched off, and their
    // actions test the pointer as well.
    auto* chests = FindGlobal<ChestChallengeService>();
    // The actions run in this order, so the challenge has been started by the time the event asks
    // for its popup. The tap action keeps a copy, because this local ends with the function.
    const TestingEvent startChallenge{.ToDo = {[chests] {
                                                   if (chests) chests->StartChallenge();
                                               },
                                               [] { GetEvent<ChestChallengeOpenPopupEvent>().InvokeForGlobal(); }}};
    Button(group, "StartChestChallenge", "Start challenge", [startChallenge] {
        startChallenge.Raise();
    }).SetInteractable(chests != nullptr);
    const TestingEvent addPoints{.ToDo = {[chests] {
                                     if (chests) chests->AddCollectables(kChestPoints);
                                 }}};
    Button(group, "AddChestPoints", fmt::format("Chest points +{}", kChestPoints), [addPoints] {
        addPoints.Raise();
    }).SetInteractable(chests != nullptr);
    // This popup replaces the others, so the panel goes without an ordinary close and OnDestroy()
    // lets the level run again.
    Button(group, "OlderDailyBonus", "Older daily bonus", [] { OpenPopup<DailyBonusPopup>(PopupOpenMode::Replace); });
}

void CheatsPanel::AddWallet() {
    using namespace MethodsForTesting;
    Object& group = Group("Wallet", "Wallet");
    // Despite its name, SetTotalCoinsAmount adds to the balance, so each tap gives 1000 more. The
    // two gem buttons set the total.
    Button(group, "AddCoins", "Add 1000 coins", [] { SetTotalCoinsAmount(1000); });
    Button(group, "SetGems", "Set 1000 gems", [] { SetTotalGemsAmount(1000); });
    Button(group, "NoGems", "Set 0 gems", [] { SetTotalGemsAmount(0); });
}

void CheatsPanel::AddOffers() {
    using namespace MethodsForTesting;
    Object& group = Group("Offers", "Offers and timers");
    Button(group, "ClearWinningPots", "Clear winning pot", ClearWinningPots);
    Button(group, "ClearWeekendDeal", "Clear weekend deal", ClearWeekendDeal);
    Button(group, "ClearPiggyBank", "Clear piggy bank", ClearPiggiBank);
    Button(group, "FillPiggyBank", "Piggy bank 5000", [] { SetPiggyBankCoins(5000); });
    Button(group, "HappyHoursDayAgo", "Happy hours, −1 day", SetHappyHoursDayAgo);
    Button(group, "ClearTeamUpgrade", "Clear team upgrade", ClearTeamUpgrade);
    // The time is worked out at the tap, so it lies 48 hours before that moment and not before the
    // panel opened.
    Button(group, "LastActivity48", "Played 48 h ago", SetLastIngameActivity48);
    Button(group, "LastActivity72", "Played 72 h ago", SetLastIngameActivity72);
}

void CheatsPanel::AddBoosters() {
    using namespace MethodsForTesting;
    // Heading and actions use the same constant, so the text keeps matching what is granted.
    Object& group = Group("Boosters", fmt::format("Unlimited boosters, {} minutes", kBoostMinutes));
    Button(group, "UnlimitedBurnProofer", "Burn proofer", [] { AddUnlimitedBurnProoferBoost(kBoostMinutes); });
    Button(group, "UnlimitedPriceDoubler", "Price doubler", [] { AddUnlimitedDoubleCoinsBoost(kBoostMinutes); });
    Button(group, "UnlimitedInstantCook", "Instant cook", [] { AddUnlimitedInstantCookBoost(kBoostMinutes); });
    Button(group, "UnlimitedEasyCombo", "Easy combo", [] { AddUnlimitedEasyComboBoost(kBoostMinutes); });
}

void CheatsPanel::AddTools() {
    Object& group = Group("Tools", "Test tools");
    EnableAutoClickCheat::Add(group, kButtonSize);
    // With a level running there is no lobby top bar to click, so the button is left out.
    if (!IMainRestaurant::instance()) {
        Button(group, "TopMenuButtons", "Top menu buttons", [this] {
            // The buttons are those of the lobby's top bar, which shows again once the panel has gone.
            CloseButtonClick();
            // This comes after the close and uses no member, so it does not need the panel to
            // last.
            ClickTopMenuOnceShown();
        });
    }
    Button(group, "ShowCustomerDemo", "Customer demo", OpenCustomerDemo);
    // ResetProgressCheat::Execute() makes the same test itself; here it keeps a button without
    // effect off the panel.
    if (Global<platform::Device>().IsDebugBuild()) {
        Button(group, "ResetProgress", "Ask ad consent again", [] {
            ResetProgressCheat::Execute();
            InfoCanvas::ShowInfo("The ad consent is asked again at the next start");
        });
    }
}

void CheatsPanel::AddSeasons() {
    // Present only where app/registry.cpp runs the seasons in earnest.
    SeasonsService* seasons = FindGlobal<SeasonsService>();
    if (!seasons) return;
    Object& group = Group("Seasons", "Seasons");
    Button(group, "StartTestSeason", "Start test season", [seasons] {
        seasons->StartTestSeason();
        InfoCanvas::ShowInfo(
            fmt::format("A Christmas season runs for {} days from now", SeasonsService::kTestSeasonDays));
    });
    Button(group, "SeasonCollectables", "Season +10", [seasons] {
        // The season is asked for at each tap, since the button beside it may have started one
        // after the panel was built. With no active season the tap does nothing.
        if (SeasonGameEventBase* season = seasons->CurrentActiveSeason()) season->AddCollectables(10);
    });
}

void CheatsPanel::AddInert() {
    // Cheats that this release leaves without an action, shown so that nobody looks for them.
    Object& group = Group("Inert", "Not in this release");
    // Each pair is the object's name and then its label.
    const std::pair<const char*, const char*> inert[] = {
        {"RemoveUnlimitedHeartsCheat", "End unlimited lives"},
        {"SetPurchaseDealTimedOut", "Time the deal out"},
        {"MarkTutorialCompletedCheat", "Finish the tutorial"},
        {"CompleteLevelCheat", "Win the level"},
        {"FailLevelCheat", "Lose the level"},
    };
    for (const auto& [name, label] : inert) Button(group, name, label, [] {}).SetInteractable(false);
}

}  // namespace

bool CheatsEnabled() {
    const auto& settings = Global<platform::Settings>();
    return settings.Flag("debug") || settings.Flag("cheats");
}

Object* AddCheatsButton(Object& root, CheatsButtonPlace place) {
    if (!CheatsEnabled()) return nullptr;
    Object& canvas = ui::MakeCanvas(root, "CheatsCanvas", layer::kTopPanel, 50);
    // In a level the lower left corner holds stations, and the wall beside the counter nothing that takes taps; in the
    // lobby the corner holds the tablet, and the left edge between the top bar's buttons and it is free.
    const ui::Place spot = place == CheatsButtonPlace::Level
                               ? ui::Place{.anchor = anchor::kLeft, .at = {ui::kGap, 120}, .size = {100, 100}}
                               : ui::Place{.anchor = anchor::kLeft, .at = {ui::kGap, -60}, .size = {100, 100}};
    ui::PushButton& button = ui::SquareButton(canvas, "OpenCheats", "ui/warning", ui::Tint::Purple, spot);
    // The action belongs to the button whose reference it captures. The panel opens as a child on
    // top, so the scene below stays.
    button.OnTap(&button,
                 [&button] { OpenPopup<CheatsPanel>(PopupOpenMode::ChildOnTop, Ref<Object>(button.GetObject())); });
    return &canvas;
}

}  // namespace vantorel
