#include "core/analytics/analytics.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/remote_configuration.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"

namespace vantorel::FirebaseManager {
namespace {

/// How long start-up waits for the services. An answer that comes later is still applied.
constexpr double kPatienceSeconds = 8;

class AppCloseReporter : public Component {
    void OnQuit() override { SendIfAgreed(NewFirebaseEvents::app_close); }
};

/// Start-up can be tried again from the no-internet screen, and the close must still be reported once.
struct CloseReport {
    CloseReport() { Scenes().Persistent().AddChild("Analytics").Add<AppCloseReporter>(); }
};

void ReportFirstOpen() {
    if (GPrefs::GetInt(SaveKeys::FirstGameOpen) != 0) return;
    Log("first_game_open event to be called!!");
    SendEvent(AllAnalyticsEvents::first_game_open);
    GPrefs::SetInt(SaveKeys::FirstGameOpen, 1);
}

Task<> Connect() {
    const bool available = co_await Global<platform::Analytics>().CheckDependencies();
    if (!available) {
        LogError("The analytics service is unavailable; the built-in configuration stays in force");
        co_return;
    }
    ReportFirstOpen();
    co_await Global<RemoteConfiguration>().InitRemoteConfig();
}

}  // namespace

Task<> Init() {
    Global<RemoteConfiguration>();
    Global<CloseReport>();
    const Task<> connecting = Connect();
    const double deadline = Time::RealNow() + kPatienceSeconds;
    co_await Until([&] { return !connecting.IsRunning() || Time::RealNow() >= deadline; });
}

}  // namespace vantorel::FirebaseManager
