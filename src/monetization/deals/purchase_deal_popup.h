#pragma once

#include "core/popups/popup_opener.h"
#include "core/ui/elements.h"

namespace vantorel {

struct PurchaseDealPack;

namespace PurchaseDealGoods {
/// Credits the pack of that store product at once: gems, minutes of unlimited lives and boosters.
void Grant(const PurchaseDealPack& pack);
}  // namespace PurchaseDealGoods

/// Opens the deal's popup by itself at lobby start: once a run, and again after more than 15 whole minutes.
class PurchaseDealPopupOpener final : public AutoPopupOpener {
public:
    static constexpr std::string_view gPrefsKey = "PurchaseDealLastOpenedDate";
    static constexpr int timeoutMinutes = 15;

    /// Now, replacing what is open.
    void OpenPopup();
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;

private:
    bool wasOpenedInCurrentSession = false;
};

/// The lobby's button, shown while a pack is on offer, with the time that it has left.
void AddPurchaseDealButton(Object& parent, ui::Place place);

}  // namespace vantorel
