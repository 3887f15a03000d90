/*
 * Turns a bought deal pack into a list of named gifts and presents them in a popup. Show hands the
 * pack to the replaceable `show` function if one is set, and otherwise opens DealShowcasePopup.
 * Its Awake builds a tile for each entry of DealGifts and remembers the tile, its sprite and a
 * number of flying copies, which Collect later uses. The flights are display only and do not touch
 * the wallet.
 */
#include "monetization/deals/deal_showcase.h"

#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_resources.h"
#include "monetization/deals/deal_texts.h"

namespace vantorel {
namespace {

constexpr float kCell = 170;
/// From this many gifts on, they stand in two rows.
constexpr int kGiftsForTwoRows = 6;

// The two fixed names are the ones that DealGifts writes. Any other must be the enum name of a
// BoostType, or value() throws, so a new kind of gift needs a case here as well as there.
Sprite GiftSprite(const std::string& name) {
    if (name == "Gems") return "ui/gem";
    if (name == "UnlimitedLives") return "ui/heart_infinite";
    return BoostsResources::GetSprite(TryParseEnum<BoostType>(name).value());
}

/// The deal's own showcase: the bought goods, already credited, fly off when the player collects them.
class DealShowcasePopup : public ui::Dialog {
public:
    DealShowcasePopup(PurchaseDealPack pack, std::function<void()> onComplete)
        : pack(std::move(pack)), onComplete(std::move(onComplete)) {}

private:
    void Awake() override {
        Object& column = ui::Column(
            MakeFrame({.title = "deal_bought", .size = {1200, 0}, .tint = ui::Tint::Gold, .closeButton = false}), 24);
        const auto gifts = DealGifts(pack);
        const int count = static_cast<int>(gifts.size());
        // Rounded up, so that the upper row takes the odd gift: 5 gifts stand in one row, 6 make
        // two rows of 3, and 7 make 4 above 3.
        const int perRow = count < kGiftsForTwoRows ? count : (count + 1) / 2;
        Object& grid = ui::Grid(column, perRow, {20, 20});
        for (const auto& [name, count] : gifts) {
            Object& item = ui::Panel(grid, name, "ui/tile", {.size = {kCell, kCell}});
            ui::Icon(item, GiftSprite(name), {.at = {0, 14}, .size = {118, 118}});
            const std::string amount = name == "UnlimitedLives" ? DealTexts::Lives(count) : fmt::format("x{}", count);
            ui::Value(item, "Amount", ui::Sized(ui::kSmallCaption, 36),
                      {.anchor = anchor::kBottom, .at = {0, -6}, .size = {kCell, 0}})
                .SetText(amount);
            // At most 10 sprites fly, whatever the amount: 250 gems fly as 10, 3 boosters as 3.
            // The number for lives is in minutes, so it gets a fixed 5 instead.
            items.emplace_back(item, GiftSprite(name), name == "UnlimitedLives" ? 5 : std::min(count, 10));
        }
        ui::TextButton(column, "Collect", "deal_collect", ui::Tint::Green).OnTap(this, &DealShowcasePopup::Collect);
        // The frame was made with height 0 and can be fitted only once the column has its tiles
        // and button.
        Frame().FitHeightTo(column);
        SoundManager::PlaySFXSound(AllAudioType::BankBundle);
    }

    void Collect() {
        // A further tap during the closing must not launch the flights or run onComplete again.
        if (IsClosing()) return;
        SoundManager::PlaySFXSound(AllAudioType::GemsCollect);
        for (const auto& [item, sprite, count] : items) {
            FlyPrizes({.sprite = sprite, .count = count, .from = item, .swing = {-10, 2}, .rise = 20});
        }
        if (onComplete) onComplete();
        CloseButtonClick();
    }

    PurchaseDealPack pack;
    std::function<void()> onComplete;
    std::vector<std::tuple<Ref<Object>, Sprite, int>> items;
};

}  // namespace

std::vector<std::pair<std::string, int>> DealGifts(const PurchaseDealPack& pack) {
    std::vector<std::pair<std::string, int>> gifts;
    if (pack.Gems > 0) gifts.emplace_back("Gems", pack.Gems);
    if (pack.FreeLivesMinutes > 0) gifts.emplace_back("UnlimitedLives", pack.FreeLivesMinutes);
    for (const auto& [type, count] : pack.Boosters) {
        if (count >= 1) gifts.emplace_back(EnumName(type), count);
    }
    return gifts;
}

void PurchaseDealShowcase::Show(const PurchaseDealPack& pack, std::function<void()> onComplete) const {
    if (show) return show(pack, std::move(onComplete));
    OpenPopup<DealShowcasePopup>(PopupOpenMode::ChildOnTop, pack, std::move(onComplete));
}

}  // namespace vantorel
