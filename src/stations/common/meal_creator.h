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
    void CreateCups();
    const SpotList& Cups() const { return *cups; }
    int CupItemType() const { return cup.itemType; }

protected:
    /// From waking to the first run, for a machine that needs no tap.
    static constexpr float kSelfStartDelay = 0.2f;

    MealCreator(SpotList& cups, CupTraits cup, TimerTraits timer)
        : ItemWithTimers(timer), cups(cups), cup(std::move(cup)) {}

    void Awake() override;
    /// Puts one share of a batch on a free spot: a cup, unless the machine makes dishes or pieces.
    virtual void FillSpot(int index);
    /// A cup has left, and its spot is free.
    virtual void OnCupTaken() {}
    bool HasFreeSpot() const { return cups->GetSpawnIndex().has_value(); }

private:
    Ref<SpotList> cups;
    CupTraits cup;
};

}  // namespace vantorel
