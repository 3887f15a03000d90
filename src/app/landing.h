#pragma once

#include "app/startup_report.h"
#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

class LoadingScreenView;

/// The first scene: it takes the game from a cold start to the main menu. Whatever stops it on the way ends on the
/// no-internet screen, whose button starts the sequence again, so every step must bear being run twice.
class Landing : public Component {
private:
    void Awake() override;
    void Start() override { InitApp(); }
    void LateUpdate() override;

    Task<> InitApp();
    void LoadSaveData();
    Task<> InitAnalytics();
    Task<> InitServices();
    void InitPurchaseDeals();
    Task<> WaitForInterstitial();
    Task<> OpenMainMenu();
    void ShowGameUpdateCanvas();
    void ShowNoInternet();

    Ref<LoadingScreenView> loadingBar;
    /// Tells the player that the save file was damaged; the menu waits until it is closed.
    Ref<Object> saveWarning;
    /// The no-internet or forced-update screen.
    Ref<Object> gateScreen;
    StartupTimes times;
    /// Reports a start that takes too long, unless it is stopped first.
    Task<> watchdog;
};

}  // namespace vantorel
