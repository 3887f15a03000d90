/*
 * Sorts the window, builds its frame and hands back the body to be filled; the close button calls
 * CloseButtonClick(), which a subclass can override.
 */
#include "shop/widgets/shop_dialog.h"

#include "core/layers.h"

namespace vantorel {

Object& ShopDialog::Open(const ui::DialogLook& look) {
    constexpr int kOverTopPanel = 10;
    GetObject().SetSorting(layer::kShop, kOverTopPanel);
    frame = ui::DialogFrame::Make(GetObject(), look);
    frame->close->OnTap(this, &ShopDialog::CloseButtonClick);
    frame->Appear();
    return frame->body;
}

}  // namespace vantorel
