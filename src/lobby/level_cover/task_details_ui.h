#pragma once

#include <string>

#include "core/ui/dialog.h"

namespace vantorel {

struct LevelData;
class PregameBoostButtonsUi;

/// The cover of the prepared level: its goals, the boosters to take along, the ways to the shop, and "Play".
class TaskDetailsUI : public ui::Dialog {
public:
    TaskDetailsUI(int targetLevel, std::string targetRestaurant)
        : targetLevel(targetLevel), targetRestaurant(std::move(targetRestaurant)) {}

    void CloseButtonClick() override;

private:
    void Awake() override;
    Task<> AppearAnimation() override;
    void AddRestaurant(Object& column);
    void AddRules(Object& column, const LevelData& level);
    void AddPlayButtons(Object& row);
    void AddReminder(Object& shopButton);
    void Play();
    void PlayWithRandomBoost();

    int targetLevel;
    std::string targetRestaurant;
    Ref<PregameBoostButtonsUi> pregameBoostButtonsUi;
    Ref<ui::PushButton> btnPlayWithBoost;
};

}  // namespace vantorel
