#pragma once

#include <optional>

#include "core/ui/buttons.h"
#include "engine/tasks/task.h"

namespace vantorel {

enum class ShopTeamMenu;

/// The stage on which the team and its skins are shown, with the tabs "TeamTab" and "SkinsTab".
class ShopTeamToggle : public Component {
public:
    explicit ShopTeamToggle(ShopTeamMenu first) : first(first) {}

private:
    void Awake() override;
    ui::PushButton& AddTab(Object& row, std::string name, Sprite icon, std::string_view key, ShopTeamMenu menu);
    void SwitchMenu(ShopTeamMenu menu);
    Routine AnnounceEntrance(ShopTeamMenu menu);

    ShopTeamMenu first;
    std::optional<ShopTeamMenu> currentMenu;
    Ref<Object> canvasTeam;
    Ref<Object> canvasSkins;
    Ref<ui::PushButton> teamButton;
    Ref<ui::PushButton> skinsButton;
    Routine entrance;
};

}  // namespace vantorel
