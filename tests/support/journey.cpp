/*
 * Drives the whole game for tests: command scripts go in, and printed text, taps and checks of
 * what is on the screen come out. GetDriver creates the driver at first use, and the scripts,
 * waits and advert services all go through it, so options and saved values must be set before
 * that. Restart drops the driver but keeps the folder and options, so the next use carries on from
 * the same data. The checks read the running game's scene and report through the test framework,
 * while waiting in vain throws.
 */
#include "support/journey.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/agreement_state.h"
#include "core/scenes/scene_management.h"
#include "core/ui/elements.h"
#include "driver/inspect.h"
#include "engine/base/fault.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "platform/local_advertising.h"
#include "platform/platform.h"

namespace vantorel {
namespace {

void DeclineConsent() {
    // An answer already given stays as it is; this may run before more than one scene.
    if (AgreementStateHolder::State() == AgreementState::Undefined) {
        AgreementStateHolder::SetState(AgreementState::Declined);
    }
}

}  // namespace

Journey::Journey() {
    options.game.dataDir = folder.Path();
    options.skipsLessons = true;
}

Journey::~Journey() {
    // The game ends first, so that faults raised while it shuts down are counted too.
    running.reset();
    for (const auto& fault : TakeFaults()) ADD_FAILURE() << "fault: " << fault;
}

driver::Driver& Journey::GetDriver() {
    if (!running) {
        running = std::make_unique<driver::Driver>(options, printed);
        // The values serve one start. Left here, they would be handed over again after a Restart,
        // on top of what the game has saved since.
        options.savedValues.clear();
        if (!asksForConsent) Global<SceneManagement>().onPreSceneLoaded.Subscribe(&Runtime::Current(), DeclineConsent);
        // Adverts calls GetDriver again, which returns at once because `running` is already set;
        // this line must stay after that assignment.
        if (!showsInterstitials) Adverts().interstitialScreen.scripted = platform::AdViewing::WatchedToEnd;
    }
    return *running;
}

platform::LocalAdvertising& Journey::Adverts() {
    GetDriver();
    return platform::Simulated<platform::LocalAdvertising, platform::Advertising>();
}

std::string Journey::Play(std::string script) {
    // "tap Play; wait 1" becomes two lines, the second with a leading space. A ";" inside an
    // argument would split it as well.
    std::ranges::replace(script, ';', '\n');
    printed.str("");
    GetDriver().Run(script);
    return printed.str();
}

void Journey::Await(const std::function<bool()>& condition) {
    constexpr float kPatienceSeconds = 300;
    if (!GetDriver().WaitUntil(condition, kPatienceSeconds)) throw driver::DriverError("waited in vain");
}

void Journey::Restart() {
    GetDriver().Quit();
    // The clock is read while the game still exists, after quitting and before the driver goes.
    options.game.fixedTime = Global<platform::Clock>().UtcNow();
    running.reset();
}

void Journey::Set(std::string_view key, std::string_view value) {
    options.savedValues.emplace_back(key, value);
}

bool Journey::IsShown(std::string_view name) {
    return !driver::FindShown(name).empty();
}

bool Journey::CanTap(std::string_view name) {
    return driver::TapPointOf(name).has_value();
}

std::string Journey::TextOf(std::string_view name) {
    // Objects without a label are passed over, so an empty string means a label was found that
    // says nothing.
    for (const Object* object : driver::FindShown(name)) {
        if (const Label* label = FindInChildren<Label>(*object)) return label->Text();
    }
    throw driver::DriverError("no text is shown in " + std::string(name));
}

float Journey::DrawnTextSize(const Label& label) {
    const Object& object = label.GetObject();
    const Object& canvas = ui::CanvasOf(object);
    const float scale = object.WorldRect().Size().y / object.LocalRect().Size().y;
    // Dividing by the canvas's own scale leaves design pixels. A font size of 40 in an object 2
    // units high for 100 local ones, on a canvas 10.8 high for 1080, gives 40 * 0.02 / 0.01 = 80.
    // Neither local height may be zero.
    return label.Layout().fontSize * scale / (canvas.WorldRect().Size().y / canvas.LocalRect().Size().y);
}

void Journey::ExpectTextsFit() {
    Localization& localization = Global<Localization>();
    const std::string_view original = localization.CurrentLanguage().name;
    for (const Language& language : kLanguages) {
        localization.SetLanguage(language.name);
        for (const driver::ShownText& shown : driver::ShownTexts()) {
            EXPECT_TRUE(shown.fits) << shown.object->Path() << ": " << shown.text;
        }
    }
    localization.SetLanguage(original);
}

void Journey::OnEachShape(const std::function<void()>& check) {
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1024, 768}, {1280, 720}, {1680, 720}}) {
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, language.code));
            Screen::SetSize(width, height);
            // The short wait runs frames in the new size and language before `check` looks at
            // them.
            Play(fmt::format("language {}; wait 0.2", language.code));
            check();
        }
    }
    Screen::SetSize(1280, 720);
    Play("language en");
}

void Journey::ExpectUncovered(std::string_view name) {
    const std::vector<Object*> shown = driver::FindShown(name);
    // Without this a misspelt name would pass, since the loop below would have nothing to look at.
    EXPECT_FALSE(shown.empty()) << name << " is not shown";
    for (const Object* object : shown) {
        for (const Object* over : driver::DrawnOver(*object)) {
            ADD_FAILURE() << object->Path() << " is covered by " << over->Path();
        }
    }
}

void Journey::ExpectCountersInSight() {
    for (const char* counter : {"TopPanel/Lives", "TopPanel/Coins", "TopPanel/Gems", "TopPanel/Stars"}) {
        ExpectUncovered(counter);
    }
}

void Journey::QuietLiveEvents() {
    Set("NewrewardedCount", "1");
    Set("claimed1", "1");
    Set("Finish1", "1");
    for (const char* boost : {"BurnProofer", "EasyCombo", "InstantCook", "PriceDoubler"}) {
        // The keys come out as "BurnProoferAsGift" and so on. Like the others, they are only
        // queued, so this has to run before the game starts.
        Set(std::string(boost) + "AsGift", "true");
    }
}

}  // namespace vantorel
