#include "core/services/database_manager.h"

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/scenes/scene_management.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/cloud/cloud_reply.h"
#include "core/services/cloud/copy_check.h"
#include "core/services/cloud/data_sync_canvas.h"
#include "core/services/cloud/restore.h"
#include "core/ui/info_canvas.h"
#include "core/ui/waiting_screen.h"
#include "core/wallet/first_run.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "platform/cloud_server.h"
#include "platform/credentials.h"
#include "platform/device.h"

namespace vantorel {
namespace {

using namespace platform::cloud_protocol;
using platform::Credentials;
using platform::Form;

constexpr char AccessTokenPrefsKey[] = "AccessToken";
constexpr int kNewestApiLevelWithoutCloud = 23;

bool IsServerSideSavesAllowed() {
    return Global<platform::Device>().ApiLevel() > kNewestApiLevelWithoutCloud;
}

Task<CloudReply> Post(std::string scriptName, Form form) {
    const Task<std::string> request = Global<platform::CloudServer>().Post(std::move(scriptName), std::move(form));
    const std::string body = co_await request;
    co_return CloudReply::Read(body);
}

Task<CloudReply> PostAndWait(std::string scriptName, Form form) {
    const WaitingScreen waiting;
    const Task<CloudReply> request = Post(std::move(scriptName), std::move(form));
    co_return co_await request;
}

void GrantSignInReward() {
    if (GPrefs::GetBool(SaveKeys::HasFacebookLoginRewardCollected)) return;
    GPrefs::SetBool(SaveKeys::HasFacebookLoginRewardCollected, true);
    Global<Wallet>().AddStars(DatabaseManager::kSignInStars);
}

}  // namespace

bool DatabaseManager::Init() {
    auto& auth = Global<ExternalAuthController>();
    auth.OnSignOut.Subscribe(this, &DatabaseManager::RemoveToken);
    // As with a token that cannot be read, nothing else would tell the player that the cloud save has stopped.
    if (auth.IsSignInLost()) {
        RemoveToken();
        return false;
    }
    // A save that was damaged or deleted starts empty, and must not be uploaded over the account's copy.
    if (!auth.IsSignedIn() || IsFirstRun()) {
        RemoveToken();
        return true;
    }
    auto& credentials = Global<Credentials>();
    const std::optional<std::string> token = credentials.Get(AccessTokenPrefsKey);
    // Without one, as after a sign-in that failed, the player signs in again to use the cloud save.
    if (!token && !credentials.Has(AccessTokenPrefsKey)) return true;
    if (token && CloudReply::IsToken(*token)) {
        accessToken = *token;
        return true;
    }
    // Signed in with a token that cannot be used, nothing would be uploaded, and nothing would say so.
    LogError("The cloud save's token cannot be read, so the player is signed out");
    auth.Logout(true);  // Which removes the token.
    return false;
}

Task<> DatabaseManager::Login(std::string userId) {
    // The old token may be another account's.
    RemoveToken();
    if (!IsServerSideSavesAllowed()) {
        Global<SceneManagement>().ReopenMainMenu();
        co_return;
    }
    const Task<CloudReply> request = PostAndWait(kLoginScript, {{kAccountId, userId}});
    CloudReply reply = co_await request;
    if (!reply.impossibleCopy && (reply.status != kSuccess || reply.accessToken.empty())) {
        co_return InfoCanvas::ShowInfo(Translate("cloud_login_failed"));
    }
    if (reply.isCopyDamaged) co_return InfoCanvas::ShowInfo(Translate("cloud_copy_damaged"));
    // A copy is checked as a downloaded table is, before the player is asked to choose it.
    if (reply.copy && !reply.impossibleCopy) reply.impossibleCopy = FindImpossibleValue(*reply.copy);
    if (const auto& impossible = reply.impossibleCopy) {
        LogError("The cloud save is not used, because {}", *impossible);
        co_return InfoCanvas::ShowInfo(Translate("cloud_copy_impossible"));
    }

    GrantSignInReward();
    if (reply.copy) {
        Synchronize(std::move(*reply.copy), reply.accessToken);
        co_return;
    }
    SaveAccessToken(reply.accessToken);
    UpdateData();
    Global<SceneManagement>().ReopenMainMenu();
}

Task<> DatabaseManager::Synchronize(JsonNode serverCopy, std::string token) {
    // A lobby that is still loaded would write its old state into a restored store.
    if (!Global<SceneManagement>().mainMenu) co_await Global<SceneManagement>().ReopenMainMenu();
    const Ref<DataSyncCanvas> screen = DataSyncCanvas::ShowDataSyncCanvas(serverCopy);
    const SaveSide side = co_await screen->Choice();

    Task<> tables;
    if (side == SaveSide::Server) tables = SaveServerData(std::move(serverCopy));
    // While the file still holds the save that the player turned down, the next run must not upload it.
    if (side == SaveSide::Server && GPrefs::IsDirty()) {
        accessToken = std::move(token);
    } else {
        SaveAccessToken(std::move(token));
    }
    if (side == SaveSide::Device) UpdateData();
    screen->Close(tables);
}

void DatabaseManager::UpdateData() {
    upload.Stop();
    if (HasToken() && IsServerSideSavesAllowed()) upload = SaveProgress();
}

Task<> DatabaseManager::SaveProgress() {
    do {
        co_await NextFrame();
    } while (GPrefs::IsDirty());
    const Task<CloudReply> request =
        Post(kUpdateScript, {{kAccessToken, accessToken}, {kUserData, ToJsonText(GPrefs::AllGameData())}});
    const CloudReply reply = co_await request;
    if (reply.status != kTokenReplaced) co_return;
    RemoveToken();
    InfoCanvas::ShowInfo(Translate("another_device_logged_by_this_facebook_id"));
}

Task<DatabaseManager::ServerResponse> DatabaseManager::DeleteUser() {
    if (!HasToken()) co_return ServerResponse::Undefined;
    upload.Stop();
    const Task<CloudReply> request = PostAndWait(kDeleteScript, {{kAccessToken, accessToken}});
    const CloudReply reply = co_await request;
    if (reply.status.empty()) co_return ServerResponse::ServerError;
    if (reply.status != kSuccess && reply.status != kTokenReplaced) co_return ServerResponse::Undefined;

    Global<ExternalAuthController>().Logout(true);
    co_return reply.status == kSuccess ? ServerResponse::Ok : ServerResponse::IdIsOnUseOnAnotherDevice;
}

void DatabaseManager::SaveAccessToken(std::string token) {
    accessToken = std::move(token);
    if (!Global<Credentials>().Set(AccessTokenPrefsKey, accessToken)) LogError("The cloud save lasts only this run");
}

void DatabaseManager::RemoveToken() {
    upload.Stop();
    accessToken.clear();
    Global<Credentials>().Remove(AccessTokenPrefsKey);
}

}  // namespace vantorel
