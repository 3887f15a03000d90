#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace vantorel::ui {

/// Labels that read as one set, such as the names on a row of cards, shown at one size: the largest at which each of
/// them fits, up to the size of its own style. Worked out again whenever one of them says something new, as after a
/// change of language.
class TextSizeGroup : public Component {
public:
    void Add(Label& label);

private:
    void LateUpdate() override;

    struct Member {
        Ref<Label> label;
        /// The style's own size, which the group never exceeds.
        float size = 0;
        std::string shown;
    };
    std::vector<Member> members;
};

}  // namespace vantorel::ui
