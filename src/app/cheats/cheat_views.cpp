/*
 * Builds three developer rows whose arrows and bars change only what the row shows. Each row owns
 * a small state struct through Keep, and its callbacks hold a reference to that struct. A tap or a
 * drag changes the struct first and then calls its Show, which rewrites the labels and places the
 * bar again. ValueSlider ignores the notice that this placing causes, so a refresh does not come
 * back as input. Labels and slider must be set before the first Show, which dereferences them.
 */
#include "app/cheats/cheat_views.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

constexpr float kArrowWidth = 120;
constexpr int kFirstHour = -73;

/// A bar that follows a finger along it, from `min` to `max` whole values. Show() moves it without telling.
class ValueSlider {
public:
    ValueSlider(Object& parent, std::string name, Vec2 size, std::function<void(int)> changed)
        : bar(ui::ProgressBar(parent, std::move(name), ui::Tint::Gold, {.size = size})),
          slider(bar.GetObject().Add<engine::Slider>()) {
        // An observable tells its value at once, before the view is ready for it.
        showing = true;
        // The callback captures `this`, so a ValueSlider must stay at one address; the views hold
        // theirs through a unique_ptr.
        slider.Share().Subscribe(&slider, [this, changed = std::move(changed)](float share) {
            if (showing) return;
            // The cast drops the fraction, so the top value comes only with a full share: on a bar
            // from 0 to 6, a share of 0.5 gives 3 and 0.99 still gives 5.
            const int value = min + static_cast<int>(share * static_cast<float>(max - min));
            bar.SetShare(share);
            changed(value);
        });
        showing = false;
    }

    void Show(int value, int from, int to) {
        min = from;
        // Keeps the range at least one wide, or a range such as 1 to 1 would divide by zero below.
        max = std::max(from + 1, to);
        const float share = static_cast<float>(value - min) / static_cast<float>(max - min);
        // A drag gets here from inside the subscription: changed() updates the view, whose Show()
        // calls this. The raised flag stops the new share from starting the same round again.
        showing = true;
        slider.SetShare(share);
        bar.SetShare(share);
        showing = false;
    }

private:
    ui::Bar& bar;
    engine::Slider& slider;
    int min = 0;
    int max = 1;
    bool showing = false;
};

/// Keeps what a view needs for as long as its row lives.
template <class State>
State& Keep(Object& row) {
    // The row owns this component, so the returned reference holds until the row is destroyed.
    struct Holder : Component {
        State state;
    };
    return row.Add<Holder>().state;
}

// `index` selects in both the config list and the restaurants table. `level` starts as the stored
// level and then follows the bar.
struct RestaurantProgress {
    Ref<Label> name;
    Ref<Label> progress;
    std::unique_ptr<ValueSlider> slider;
    int index = 0;
    int level = 0;

    // Overwrites a level chosen on the bar, so stepping away and back shows the stored one again;
    // a restaurant without a saved value gets 0.
    void Load() {
        const auto entries = RestaurantsConfig::Restaurants();
        level = GPrefs::GetInt(entries[index].prefsKey, 0);
    }
    void Show() {
        const auto& table = Global<AppModel>().GeneralCsv.Restaurants;
        if (table.empty()) return;
        // The index was fitted to the config list, so it is limited again here in case the table
        // is shorter.
        const auto& restaurant = table[std::min<std::size_t>(index, table.size() - 1)];
        name->SetText(Translate(restaurant.titleLocalizationKey));
        progress->SetText(fmt::format("{} / {}", level, restaurant.levelsCount));
        slider->Show(level, 1, restaurant.levelsCount);
    }
    // The arrows stop at both ends instead of wrapping: with 5 restaurants, a step of 1 from index
    // 4 stays at 4.
    void Step(int by) {
        const int count = static_cast<int>(RestaurantsConfig::Restaurants().size());
        index = std::clamp(index + by, 0, count - 1);
        Load();
        Show();
    }
};

// `firstDay` is an index into kDayNames, so 0 is Sunday and the bar ends at 6.
struct WeekendSettings {
    Ref<Label> label;
    std::unique_ptr<ValueSlider> slider;
    int firstDay = 1;

    void Show() {
        label->SetText(WeekendSettingsCheat::WeekendText(firstDay));
        slider->Show(firstDay, 0, WeekendSettingsCheat::DaysInWeek - 1);
    }
};

struct LastActivity {
    Ref<Label> label;
    std::unique_ptr<ValueSlider> slider;
    // Starts at 0, the right end of the bar, and then changes only with the bar; no stored time is
    // loaded into it.
    int hours = 0;

    void Show() {
        label->SetText(fmt::format("{}", hours));
        slider->Show(hours, kFirstHour, 0);
    }
};

}  // namespace

// An index outside the table is limited to it. With restaurants of 40, 40 and 60 levels, index 2
// gives 80, index 9 gives 140 and a negative index gives 0.
int ChangeRestaurantCheat::GetLevelsBeforeRestaurant(int index) {
    const auto& table = Global<AppModel>().GeneralCsv.Restaurants;
    const auto end = table.begin() + std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(table.size()));
    return std::accumulate(table.begin(), end, 0, [](int sum, const auto& entry) { return sum + entry.levelsCount; });
}

// Neighbouring ranges share their boundary, and the earlier restaurant wins because the search
// runs from the front. With 40 levels in each, a total of 40 gives restaurant 0 and 41 gives
// restaurant 1.
int ChangeRestaurantCheat::RestaurantOfTotal(int total) {
    const auto& table = Global<AppModel>().GeneralCsv.Restaurants;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int before = GetLevelsBeforeRestaurant(static_cast<int>(i));
        if (total >= before && total <= before + table[i].levelsCount) return static_cast<int>(i);
    }
    // Every level won: the view shows the last restaurant rather than fail to open.
    LogWarning("level is out of restaurants config");
    // An empty table gives 0 rather than -1.
    return std::max(0, static_cast<int>(table.size()) - 1);
}

std::string WeekendSettingsCheat::WeekendText(int firstDay) {
    // The remainder carries the weekend over the end of the week: for first day 6, Saturday, 11
    // and 12 become 4 and 5, Thursday and Friday.
    const auto day = [](int index) { return kDayNames[static_cast<std::size_t>(index % DaysInWeek)]; };
    return fmt::format("Week starts on {0} Weekend: {1}-{2}", day(firstDay), day(firstDay + 5), day(firstDay + 6));
}

void ChangeRestaurantCheat::Add(Object& parent, Vec2 size) {
    Object& row = ui::Row(parent, ui::kGap, {.size = size});
    RestaurantProgress& view = Keep<RestaurantProgress>(row);
    ui::PushButton& previous =
        ui::SquareButton(row, "PreviousRestaurant", "ui/back", ui::Tint::Blue, {.size = {kArrowWidth, size.y}});
    view.name = ui::Value(row, "RestaurantName", ui::kBody, {.size = {420, size.y}});
    view.progress = ui::Value(row, "RestaurantLevel", ui::kBody, {.size = {200, size.y}});
    view.slider = std::make_unique<ValueSlider>(row, "RestaurantLevels", Vec2{560, 56}, [&view](int level) {
        view.level = level;
        view.Show();
    });
    ui::PushButton& next =
        ui::SquareButton(row, "NextRestaurant", "ui/arrow", ui::Tint::Blue, {.size = {kArrowWidth, size.y}});
    previous.OnTap(&previous, [&view] { view.Step(-1); });
    next.OnTap(&next, [&view] { view.Step(1); });
    const int count = static_cast<int>(RestaurantsConfig::Restaurants().size());
    view.index = std::clamp(RestaurantOfTotal(Progress::LevelsWon()), 0, count - 1);
    view.Load();
    view.Show();
}

void WeekendSettingsCheat::Add(Object& parent, Vec2 size) {
    Object& row = ui::Row(parent, ui::kGap, {.size = size});
    WeekendSettings& view = Keep<WeekendSettings>(row);
    view.label = ui::Value(row, "Weekend", ui::kBody, {.size = {size.x - 600, size.y}});
    view.slider = std::make_unique<ValueSlider>(row, "FirstDay", Vec2{560, 56}, [&view](int day) {
        view.firstDay = day;
        view.Show();
    });
    const std::string stored = Global<platform::StoredSettings>().GetString(prefsKey);
    const auto found = std::ranges::find(kDayNames, stored);
    // A missing or unknown stored name falls back to Monday; a match must be exact, letter case
    // included.
    view.firstDay = found == kDayNames.end() ? 1 : static_cast<int>(found - kDayNames.begin());
    view.Show();
}

void LastIngameActivityCheat::Add(Object& parent, Vec2 size) {
    Object& row = ui::Row(parent, ui::kGap, {.size = size});
    LastActivity& view = Keep<LastActivity>(row);
    ui::Value(row, "HoursAgoLabel", ui::kBody, {.size = {420, size.y}}).SetText("Last activity, hours");
    view.label = ui::Value(row, "HoursAgo", ui::kBody, {.size = {200, size.y}});
    view.slider = std::make_unique<ValueSlider>(row, "Hours", Vec2{560, 56}, [&view](int hours) {
        view.hours = hours;
        view.Show();
    });
    view.Show();
}

}  // namespace vantorel
