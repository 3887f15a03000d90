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

/// A short message over everything, which goes away by itself or at a tap on it. A new one replaces the last.
class InfoCanvas : public Component {
public:
    /// `info` is shown as it stands: translate it first.
    static void ShowInfo(std::string info);

private:
    void Awake() override;
    void Show(std::string info);

    Ref<Object> card;
    Ref<Label> txtInfo;
    Tween playing;
};

}  // namespace vantorel
