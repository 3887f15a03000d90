/*
 * Script commands that show the state of the game, as printed lines or a screenshot, and one that
 * switches its language. What counts as tappable or visible is decided by Tappables and
 * ShownTexts; ListUi only formats their results, frontmost first.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "driver/command.h"
#include "driver/inspect.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"

namespace vantorel::driver {
namespace {

std::string Describe(std::string_view kind, const Object& object, Vec2 screen) {
    // Whole pixels, in the form that the tap command reads back.
    return fmt::format("{} {} ({:.0f} {:.0f})", kind, object.Path(), screen.x, screen.y);
}

void ListUi(Driver& driver, Arguments&) {
    for (const auto& [object, screen] : Tappables()) {
        const Control* control = object->Get<Control>();
        // An object that takes presses without being a Control is never marked as disabled.
        const bool greyed = control && !control->IsInteractable();
        driver.Out() << Describe("tap ", *object, screen) << (greyed ? " DISABLED\n" : "\n");
    }
    for (ShownText& shown : ShownTexts()) {
        // Changes the copy held in the result, not the label, so that each text stays on one line
        // of output.
        std::ranges::replace(shown.text, '\n', ' ');
        driver.Out() << Describe("text", *shown.object, shown.screen) << " \"" << shown.text
                     << (shown.fits ? "\"\n" : "\" DOES NOT FIT\n");
    }
}

void Shot(Driver&, Arguments& arguments) {
    Global<Window>().SaveScreenshot(arguments.Rest());
}

void Get(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Rest();
    Global<GPrefsSaveUtility>().Load();  // The game may not have got that far yet.
    driver.Out() << key << '=' << GPrefs::GetString(key) << '\n';
}

void SetLanguage(Driver& driver, Arguments& arguments) {
    // The game starts with its first frame, so this lets the command stand first in a script.
    driver.Frames();
    if (!Global<Localization>().SetLanguage(arguments.Word())) throw DriverError("the game does not speak it");
}

const Command kUi{"ui", "", "lists each tappable object and each visible text", ListUi};
const Command kShot{"shot", "FILE.png", "saves a screenshot", Shot};
const Command kGet{"get", "KEY", "prints KEY=VALUE from the save store", Get};
const Command kLanguage{"language", "CODE", "switches the language, e.g. to es", SetLanguage};

}  // namespace
}  // namespace vantorel::driver
