#pragma once

#include <vector>

#include "core/popups/reopening_opener.h"
#include "core/tuning.h"
#include "core/ui/elements.h"
#include "core/wallet/reward.h"

namespace vantorel {

struct PurchaseDealPack;

namespace PurchaseDealGoods {
/// What the pack holds: its gems, minutes of unlimited lives and boosters, each only when there are some.
std::vector<Reward> Rewards(const PurchaseDealPack& pack);
/// Credits the pack of that store product at once: gems, minutes of unlimited lives and boosters.
void Grant(const PurchaseDealPack& pack);
}  // namespace PurchaseDealGoods

/// Opens the deal's popup by itself at lobby start: once a run, and again after more than PurchaseDealReopenMinutes
/// whole minutes.
class PurchaseDealPopupOpener final : public ReopeningPopupOpener {
public:
    PurchaseDealPopupOpener()
        : ReopeningPopupOpener("PurchaseDealLastOpenedDate", OpenedStamp::Ticks, Tuning::PurchaseDealReopenMinutes) {}

    std::shared_ptr<IPopupCreator> GetPopupCreator() override;

private:
    /// A pack is on offer, and the store sells it.
    bool HasOffer() override;
};

/// The lobby's button, shown while a pack is on offer, with the time that it has left.
void AddPurchaseDealButton(Object& parent, ui::Place place);

}  // namespace vantorel
