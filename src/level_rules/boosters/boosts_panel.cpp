/*
 * Builds the booster panel from the `kPages` table: a tab and a page for each entry, a step for
 * each booster, and a bubble of explanations over them. A tap on a tab goes to
 * `BoostsPanelToggle`, which records the page globally, and the info button reads it back from
 * there to pick its text. On each page a `BoostsVisualization` lights the steps of unlocked
 * boosters, and finds their parts by the object names given here, so those names must match on
 * both sides.
 */
#include "level_rules/boosters/boosts_panel.h"

#include <algorithm>
#include <vector>

#include "core/catalog/boost_type.h"
#include "core/model/boosters_model.h"
#include "core/popups/open_popup.h"
#include "core/ui/info_canvas.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/boosts_resources.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/boosts_buy_manager.h"
#include "level_rules/boosters/buy_boost_ui.h"

namespace vantorel {
namespace {

// One row of the table that drives the panel. `name` goes into object names, as in "SpeedTab" and
// "SpeedPage", while `caption` is the text key on the tab.
struct PageLook {
    BoostPanel page;
    const char* name;
    const char* caption;
    std::array<BoostType, 4> boosters;
    // How many entries of `boosters` are real. Speed lists three, so its fourth entry holds the
    // enum's zero value, which can't be told from a real booster without this count.
    int count;
};

/// In the order of the tabs.
constexpr std::array<PageLook, 3> kPages{{
    {BoostPanel::Speed,
     "Speed",
     "boost_page_speed",
     {BoostType::ServeAll, BoostType::InstantCook, BoostType::BurnProofer},
     3},
    {BoostPanel::Coin, "Coin", "boost_page_coin", {BoostType::PriceDoubler, BoostType::EasyCombo}, 2},
    {BoostPanel::Time,
     "Time",
     "boost_page_time",
     {BoostType::AdditionalTime, BoostType::AdditionalCustomers, BoostType::RefillTime, BoostType::SecondChance},
     4},
}};

constexpr Vec2 kPanelSize{1460, 800};
constexpr Vec2 kTabSize{330, 96};
// The fullest page, Time, has four steps: 4 x 300 + 3 x 24 = 1272 units wide, which fits the 1340
// x 530 box that `Awake` makes for the pages. A fifth step would not fit.
constexpr Vec2 kStepSize{300, 510};
constexpr float kStepGap = 24;
constexpr Vec2 kIconSize{170, 170};

/// A booster as a step of its page: lit once it is unlocked, with a button that buys more.
void AddStep(Object& row, BoostType type) {
    Object& step = ui::Panel(row, std::string(EnumName(type)), "ui/card", {.size = kStepSize});
    const std::string name = BoostNameKey(type);

    // Both looks are built in full, and `BoostsVisualization` shows one of them. It looks them up
    // as "Active" and "Inactive" among the children of the step.
    Object& active = ui::Fill(step, "Active");
    ui::Icon(active, BoostsResources::GetSprite(type), {.anchor = anchor::kTop, .at = {0, -24}, .size = kIconSize});
    ui::Text(active, name, ui::Sized(ui::kHeading, 36), {.at = {0, 36}, .size = {270, 50}});
    ui::Text(active, BoostInfoKey(type), ui::Sized(ui::kNote, 28), {.at = {0, -60}, .size = {270, 140}});
    ui::PushButton& buy = AddBuyPackButton(active, {.anchor = anchor::kBottom, .at = {0, 18}, .size = {240, 88}});
    // The step itself is the opener, so the buy sheet becomes its child and is sorted relative to
    // it. The name "Upgrade" is needed too: the page finds this button as "Active/Upgrade" to turn
    // it off on every lit step but the last.
    buy.OnTap(&step, [&step, type] { BuyBoostUI::Open(step, type); }).GetObject().SetName("Upgrade");
    // Greyed, as the page sells only its newest booster.
    buy.whyGreyed = [name] { return Translate("boost_sold_newest", Translate(name)); };

    Object& inactive = ui::Fill(step, "Inactive");
    // Anywhere on a locked booster, a tap tells the level that unlocks it.
    ui::SpriteButton(inactive, "Locked", {}, {.size = kStepSize}).OnTap(&step, [type] {
        InfoCanvas::ShowInfo(BoostInfoText(type));
    });
    // A locked booster shows the same sprite in the same place, at 35% opacity, with the lock over
    // it.
    ui::Icon(inactive, BoostsResources::GetSprite(type), {.anchor = anchor::kTop, .at = {0, -24}, .size = kIconSize})
        .GetObject()
        .SetOpacity(0.35f);
    ui::Icon(inactive, "ui/lock", {.anchor = anchor::kTop, .at = {0, -90}, .size = {110, 110}});
    ui::Text(inactive, name, ui::Sized(ui::kHeading, 36), {.at = {0, 36}, .size = {270, 50}});
    ui::Value(inactive, "Unlock", ui::Sized(ui::kNote, 30), {.at = {0, -110}, .size = {270, 120}}).SetComposed([type] {
        return BoostInfoText(type);
    });
}

}  // namespace

void BoostsPanel::Open() {
    OpenPopup<BoostsPanel>(PopupOpenMode::ChildOnTop);
}

ui::PushButton& BoostsPanel::AddOpener(Object& parent, ui::Place place) {
    return ui::TextButton(parent, "BoostsInfo", "boost_panel_open", ui::Tint::Purple, place).OnTap(&parent, [] {
        Open();
    });
}

// The order of building matters: the toggle needs the finished pages, and the tabs need the
// toggle. Pages and tabs both sit under `body`, where the toggle also lives, because it searches
// its own descendants for tabs.
void BoostsPanel::Awake() {
    Object& body = MakeFrame({.title = "boost_panel_title", .size = kPanelSize, .tint = ui::Tint::Purple});
    Object& tabs = ui::Row(body, 12, {.anchor = anchor::kTop, .at = {0, 6}});
    Object& pages = ui::Box(body, "Pages", {.anchor = anchor::kBottom, .at = {0, -6}, .size = {1340, 530}});
    std::array<Ref<Object>, 3> made;
    // Pages are stored by enum value, so `made` holds Speed, Coin and Time, the order in which the
    // toggle's constructor takes them.
    for (const PageLook& look : kPages) made[static_cast<size_t>(look.page)] = AddPage(pages, look.page);
    auto& toggle = body.Add<BoostsPanelToggle>(made[0], made[1], made[2]);

    for (const PageLook& look : kPages) {
        ui::PushButton& tab = ui::SpriteButton(tabs, std::string(look.name) + "Tab", "ui/tab_off", {.size = kTabSize});
        Object& active = ui::Panel(tab.Face(), "Active", "ui/tab_on", {.size = kTabSize});
        Object& inactive = ui::Panel(tab.Face(), "Inactive", "ui/tab_off", {.size = kTabSize});
        ui::Text(tab.Face(), look.caption, ui::Sized(ui::kHeading, 40), {.at = {0, -4}, .size = {290, 70}});
        // The tab carries both looks at once, and `ButtonState` shows the one that fits whenever
        // the page changes.
        tab.GetObject().Add<ButtonState>(look.page, active, inactive);
        tab.OnTap(&toggle, [&toggle, page = look.page] { toggle.SwitchBoostPanel(page); });
    }

    // Explains the page on show; any tap closes it.
    Object& darkScreen = ui::Shade(GetObject());
    darkScreen.SetName("DarkScreen");
    Object& popup = ui::Panel(GetObject(), "UniversalPopup", "ui/panel", {.size = {980, 300}});
    const auto explanation = [&popup](const char* name, std::string_view key) -> Object& {
        Object& text = ui::Text(popup, key, ui::kBody, {.size = {880, 220}}).GetObject();
        text.SetName(name);
        return text;
    };
    // All five arguments are plain objects, so the compiler won't notice two that are swapped: the
    // order is shade, bubble, then the texts for Time, Coin and Speed. The texts may be created in
    // any order, which does no harm as at most one is on show.
    auto& info = GetObject().Add<InfoPanel>(darkScreen, popup, explanation("WaitingInfo", "boost_info_time"),
                                            explanation("CoinInfo", "boost_info_coin"),
                                            explanation("SpeedInfo", "boost_info_speed"));
    darkScreen.Add<Button>().clicked.Subscribe(&info, [&info] { info.CloseBoostsInfo(); });
    popup.Add<Button>().clicked.Subscribe(&info, [&info] { info.CloseBoostsInfo(); });
    // The shade and the bubble are created visible, so they are hidden once before the player sees
    // the panel.
    info.CloseBoostsInfo();
    // Above the panel, where the pause menu and the buy sheet show it too.
    ui::GemsIndicator(GetObject(), ui::kTopRightCorner);
    ui::RoundButton(Frame().panel, "Info", "ui/info", ui::Tint::Blue,
                    {.anchor = anchor::kTopLeft, .at = {40, -40}, .size = {88, 88}})
        .OnTap(&info, [&info] { info.ShowBoostsInfo(); });
}

// Builds one page as a row of steps, easiest to unlock first. `page` indexes `kPages` directly, so
// the table must keep the order of the enum, and `none` would make `at` throw.
Object& BoostsPanel::AddPage(Object& pages, BoostPanel page) {
    const PageLook& look = kPages.at(static_cast<size_t>(page));
    std::vector<BoostType> boosters(look.boosters.begin(), look.boosters.begin() + look.count);
    const BoostersModel& model = Global<BoostersModel>();
    // `BoostsVisualization` lights steps from the left by count alone, so the boosters that unlock
    // first must come first. Equal levels keep the order of the table.
    std::ranges::stable_sort(boosters, {}, [&model](BoostType type) { return model.GetUnlockLevel(type); });
    Object& row = ui::Row(pages, kStepGap);
    row.SetName(std::string(look.name) + "Page");
    for (const BoostType type : boosters) AddStep(row, type);
    // Counted once, while the page is built. With two of three boosters unlocked, the first two
    // steps are lit and only the second can sell.
    const auto unlocked = std::ranges::count_if(boosters, [&model](BoostType type) { return model.IsUnlocked(type); });
    row.Add<BoostsVisualization>(static_cast<int>(unlocked));
    return row;
}

void InfoPanel::ShowBoostsInfo() {
    darkScreen->SetActive(true);
    universalPopup->SetActive(true);
    // The page is read at the moment of the tap, so the text follows the tab that was chosen last.
    SwitchCurrentInfo(BoostsPanelToggle::CurrentBoostPanel());
}

void InfoPanel::CloseBoostsInfo() {
    // `none` matches no text, so all three are hidden along with the bubble.
    SwitchCurrentInfo(BoostPanel::none);
    darkScreen->SetActive(false);
    universalPopup->SetActive(false);
}

void InfoPanel::SwitchCurrentInfo(BoostPanel panel) {
    waitingInfo->SetActive(panel == BoostPanel::Time);
    coinInfo->SetActive(panel == BoostPanel::Coin);
    speedInfo->SetActive(panel == BoostPanel::Speed);
}

}  // namespace vantorel
