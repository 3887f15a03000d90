/*
 * Fills a dialog with one toggle for each entry of `kLanguages`, with its flag, native name and a
 * tick. A tap goes straight to Localization, so there is nothing to confirm.
 */
#include "screens/settings/languages_selection.h"

#include "core/motion/scale_effects.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"

namespace vantorel {

Sprite FlagOf(const Language& language) {
    return fmt::format("dialogs/flag_{}", language.code);
}

void LanguagesSelection::Awake() {
    // The frame starts with no height and gets it from the column once the choices are in, so a
    // longer list of languages needs no new number.
    Object& column = ui::Column(MakeFrame({.title = "settings_language", .size = {820, 0}}), 16);
    for (const Language& language : kLanguages) AddChoice(column, language);
    Frame().FitHeightTo(column);
}

void LanguagesSelection::AddChoice(Object& column, const Language& language) {
    Toggle& choice =
        ui::Choice(column, std::string(language.name), "ui/card", "ui/card_selected", {.size = {660, 156}});
    Object& face = *choice.GetObject().Find("Face");
    ui::Icon(face, FlagOf(language), {.anchor = anchor::kLeft, .at = {36, 7}});
    ui::Value(face, "Name", ui::kHeading, {.at = {16, 7}, .size = {340, 0}}).SetText(std::string(language.nativeName));
    Object& mark = ui::Icon(face, "ui/check", {.anchor = anchor::kRight, .at = {-36, 7}, .size = {84, 84}}).GetObject();
    mark.Add<Tick>();

    // Set before `clicked` has a subscriber, so marking the current language cannot set it again.
    choice.SetOn(language.name == Global<Localization>().CurrentLanguage().name);
    choice.State().Subscribe(&mark, [&mark](bool on) { mark.SetActive(on); });
    choice.clicked.Subscribe(this, [name = language.name] { Global<Localization>().SetLanguage(name); });
}

}  // namespace vantorel
