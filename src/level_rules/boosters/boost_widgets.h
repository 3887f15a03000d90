#pragma once

#include "core/catalog/boost_type.h"
#include "core/ui/buttons.h"

// The small parts that the screens with boosters share.
namespace vantorel {

/// The mark on a booster's bottom right corner: how many the player has, or a plus when there are none.
class BoostStockMark : public Component {
public:
    static BoostStockMark& Make(Object& parent, BoostType type, float side);
    explicit BoostStockMark(BoostType type) : type(type) {}

private:
    void OnEnable() override;
    void Refresh();

    BoostType type;
    Ref<Label> amountText;
    Ref<Object> plus;
};

/// A booster's icon, dimmed and under a padlock.
void AddLockedBoostIcon(Object& parent, BoostType type, ui::Place place);
/// What the booster does or, while it is locked, from which level it can be used. Translated.
std::string BoostInfoText(BoostType type);
/// A green button that shows the price of a pack.
ui::PushButton& AddBuyPackButton(Object& parent, ui::Place place);
/// Says how many boosters a pack holds.
void AddPackSizeText(Object& parent, float textSize, Vec2 position);

}  // namespace vantorel
