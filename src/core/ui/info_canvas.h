#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace vantorel {

/// A short message over everything, which goes away by itself or at a tap on it. A new one replaces the last. It
/// stands at the top of the screen, or where it leaves the title of the dialog in front in sight.
class InfoCanvas : public Component {
public:
    /// `info` is shown as it stands: translate it first.
    static void ShowInfo(std::string info);

private:
    void Awake() override;
    void Show(std::string info);
    void PlaceClearOfFrontDialog();
    float TopClearOfFrontDialog() const;

    Ref<Object> card;
    Ref<Label> txtInfo;
    Tween playing;
};

}  // namespace vantorel
