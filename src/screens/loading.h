#pragma once

#include <string>

#include "core/prelude.h"
#include "core/ui/widgets.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"

namespace vantorel {

/// A bar that fills by itself at a steady rate and then loads the main menu again: a wait that shows how long it has
/// left, for a screen that can only try again.
class Loading : public Component {
public:
    static constexpr float kPercentPerSecond = 15;

    Loading(ui::Bar& loadingImage, Label& loadingText) : loadingImage(loadingImage), loadingText(loadingText) {}

    float LoadingAmount() const { return loadingAmount; }
    /// Percent, from 0 to 100: the bar's fill and the text under it.
    void SetLoadingAmount(float value);

    void OnEnable() override;

private:
    Routine Count();

    Ref<ui::Bar> loadingImage;
    Ref<Label> loadingText;
    float loadingAmount = 0;
};

/// "Loading 45%..." in the current language; both loading bars write it.
std::string LoadingText(int percent);

/// The bar with its text, at `at` in `parent`.
Loading& AddLoadingBar(Object& parent, Vec2 at, float width);

}  // namespace vantorel
