#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// A speech bubble with one text, whose tail points down at the position of its object.
class InfoPopupPanel : public Component {
public:
    /// Makes it, hidden, as a child of `parent`.
    static InfoPopupPanel& Make(Object& parent, Vec2 size = {560, 190});

    /// `newText` is shown as it stands: translate it first.
    void SetText(std::string newText) { text->SetText(std::move(newText)); }
    void SetKey(std::string_view key) { text->SetKey(key); }

private:
    Ref<Label> text;
};

}  // namespace vantorel
