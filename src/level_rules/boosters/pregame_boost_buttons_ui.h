#pragma once

#include <vector>

#include "core/catalog/boost_type.h"
#include "core/ui/elements.h"

namespace vantorel {

class PregameBoostChooseButton;

/// The row of boosters to choose for the coming level: those that are unlocked, and the next to come. The choice is
/// kept in the `DelayedBoostApplier`, and nothing is spent before the level starts.
class PregameBoostButtonsUi : public Component {
public:
    /// It is 196 high and at most 880 wide, and starts with nothing chosen.
    static PregameBoostButtonsUi& Make(Object& parent, ui::Place place = {});
    static bool IsAnyBoostOpened();

    void SelectBoost(BoostType type);
    /// The reward for the level cover's video: one of the nine boosters, or coins if that one is of no use.
    void SelectRandomBoost();
    /// The same for a booster that has been drawn.
    void GiveVideoReward(BoostType type);

protected:
    virtual bool IsChosen(BoostType type) const;
    virtual void Choose(BoostType type);
    virtual void OnButtonClicked(BoostType type);
    /// Takes the booster if there is one in stock, and otherwise offers to buy some.
    void SelectOrOffer(BoostType type);

private:
    void Awake() override;
    void OnEnable() override { UpdateButtons(); }
    void AddButtons();
    void UpdateButtons();
    void RemoveBoost(BoostType type);
    void ClearBoosts();

    std::vector<Ref<PregameBoostChooseButton>> buttons;
};

/// The same row inside a running level, where a booster is spent at once and cannot be taken back.
class PregameBoostApplierImmediately : public PregameBoostButtonsUi {
public:
    static PregameBoostApplierImmediately& Make(Object& parent, ui::Place place = {});

private:
    bool IsChosen(BoostType type) const override;
    void Choose(BoostType type) override;
    void OnButtonClicked(BoostType type) override;
};

}  // namespace vantorel
