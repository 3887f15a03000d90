/*
 * Decides when the full-screen promotion is due and passes lobby events on to XpromoV2Manager. The
 * stored flag links the steps: Awake may set it, and both preparing and showing read it.
 */
#include "monetization/xpromo/xpromo_v2_controller.h"

#include "core/model/progress.h"
#include "core/scenes/scene_management.h"
#include "core/services/remote_configuration.h"
#include "engine/runtime/global.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

/// That win opens the second restaurant, which has the stage to itself.
constexpr int kWinWithoutXpromo = 20;
constexpr int kAlways = -1;

bool IsDueFlagSet() {
    return Global<platform::StoredSettings>().GetInt(XpromoV2Manager::kDueKey) == 1;
}

}  // namespace

// At trigger 7 it is due after 6 and 13 wins, as (6 + 1) % 7 is 0. After 20 wins the sum would
// match too, but that count is excluded first, even for a trigger of -1.
bool XPromoV2Controller::IsDue(int levelsWon, int trigger) {
    if (trigger == 0 || levelsWon == kWinWithoutXpromo) return false;
    return trigger == kAlways || (levelsWon + 1) % trigger == 0;
}

void XPromoV2Controller::Awake() {
    if (IsDue(Progress::LevelsWon(), Global<RemoteConfiguration>().GetXPromoV2Trigger())) {
        Global<platform::StoredSettings>().SetInt(XpromoV2Manager::kDueKey, 1);
    }
    Global<SceneManagement>().OnLobbyOpened.Subscribe(this, [] {
        if (IsDueFlagSet()) Global<XpromoV2Manager>().PrepareXPromo();
    });
}

void XPromoV2Controller::ShowPopup() {
    if (IsDueFlagSet()) Global<XpromoV2Manager>().ShowPopup();
}

}  // namespace vantorel
