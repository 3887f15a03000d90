#pragma once

#include "stations/common/deliverable.h"
#include "stations/common/item_with_timers.h"

namespace vantorel {

/// What a machine fills its spots with.
struct CupTraits {
    std::string name;
    int itemType = 0;
    Sprite picture;
    DeliveryTraits delivery;
};

/// A machine that cooks a batch and shares it out over its free spots.
class MealCreator : public ItemWithTimers {
public:
    /// Fills every free spot now, whether or not a batch is done.
    virtual void CreateCups();
    const SpotList& Cups() const { return *cups; }
    int CupItemType() const { return cup.itemType; }

protected:
    MealCreator(SpotList& cups, CupTraits cup, TimerTraits timer)
        : ItemWithTimers(timer), cups(cups), cup(std::move(cup)) {}

    void Awake() override;
    /// A cup has reached its customer, and its spot is free.
    virtual void OnCupTaken() = 0;
    bool HasFreeSpot() const { return cups->GetSpawnIndex().has_value(); }

private:
    Ref<SpotList> cups;
    CupTraits cup;
};

}  // namespace vantorel
