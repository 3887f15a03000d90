#pragma once

#include "core/ui/dialog.h"
#include "engine/text/localization.h"

namespace vantorel {

Sprite FlagOf(const Language& language);

/// A choice for each language, named after it. The texts on the screen change at once.
class LanguagesSelection : public ui::Dialog {
    void Awake() override;
    void AddChoice(Object& column, const Language& language);
};

}  // namespace vantorel
