#pragma once

#include "core/ui/widgets.h"

namespace vantorel {

/// One thing that the team level raises: a bar with the next level's part in green, the two figures, and an "Info"
/// button.
class TeamStatRow : public Component {
public:
    struct Look {
        std::string name;
        Sprite icon;
        std::string_view key;
        ui::Tint tint;
        /// Follows each figure.
        std::string_view unit;
    };
    static TeamStatRow& Make(Object& parent, const Look& look, ui::Place place);

    /// At the top level there is no `next`.
    void Show(float current, std::optional<float> next, float top);
    void GrowToNext(float seconds);

    Ref<ui::PushButton> infoButton;

private:
    std::string_view unit;
    Ref<ui::Bar> fillBar;
    Ref<ui::Bar> newStatsFillBar;
    Ref<Label> currentText;
    Ref<Label> nextText;
    Ref<Object> arrow;
};

}  // namespace vantorel
