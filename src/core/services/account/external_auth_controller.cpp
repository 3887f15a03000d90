/*
 * Runs a sign-in with one of two login services and puts its account behind the cloud save. SignIn
 * picks the coroutine for the provider, which waits for the service, logs out of the other one,
 * stores the player's name and passes the account id to DatabaseManager. Who is signed in is not
 * kept here: the queries ask both services afresh.
 */
#include "core/services/account/external_auth_controller.h"

#include "core/analytics/analytics.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/database_manager.h"
#include "core/ui/info_canvas.h"
#include "core/ui/waiting_screen.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

using platform::PlatformLogin;
using platform::SocialLogin;

Task<SignInOperationResult> SignInWithSocialNetwork(bool isLoginFromSettings) {
    if (!isLoginFromSettings) FirebaseManager::SendIfAgreed(NewFirebaseEvents::cover_fb_login_click);
    // Lives until the coroutine ends, so it spans the wait for the service and goes on either way
    // out.
    const WaitingScreen waiting;
    const platform::LoginAnswer answer = co_await Global<SocialLogin>().LogIn();
    if (!answer.account) {
        InfoCanvas::ShowInfo(Translate(answer.cancelled ? "facebook_login_cancel" : "sign_in_failed"));
        co_return SignInOperationResult{OperationState::Failed};
    }
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::fb_login,
                                  {{"from", isLoginFromSettings ? "settings_screen" : "star_screen"}});
    // The other service is left only once this one has answered with an account, so a cancelled or
    // failed attempt does not touch that login.
    Global<PlatformLogin>().LogOut();
    GPrefs::SetString(SaveKeys::PlayerName, answer.account->name);
    Global<DatabaseManager>().Login(answer.account->id);
    co_return SignInOperationResult{OperationState::Success, *answer.account};
}

Task<SignInOperationResult> SignInWithPlatform(bool isLoginFromSettings) {
    if (!isLoginFromSettings) FirebaseManager::SendIfAgreed(NewFirebaseEvents::cover_apple_login_click);
    const WaitingScreen waiting;
    const platform::LoginAnswer answer = co_await Global<PlatformLogin>().LogIn();
    if (!answer.account) {
        InfoCanvas::ShowInfo(Translate("apple_signin_cancel"));
        co_return SignInOperationResult{OperationState::Failed};
    }
    Global<SocialLogin>().LogOut();
    // The platform may keep the name to itself.
    if (!answer.account->name.empty()) GPrefs::SetString(SaveKeys::PlayerName, answer.account->name);
    // The name is stored before the account is handed over, as in the other sign-in.
    Global<DatabaseManager>().Login(answer.account->id);
    co_return SignInOperationResult{OperationState::Success, *answer.account};
}

}  // namespace

AuthProvider ExternalAuthController::ActiveSignInProvider() const {
    // Asked first, so Apple is the answer if both services report a login.
    if (Global<PlatformLogin>().IsLoggedIn()) return AuthProvider::Apple;
    return Global<SocialLogin>().IsLoggedIn() ? AuthProvider::Facebook : AuthProvider::None;
}

bool ExternalAuthController::IsSignInLost() const {
    // A working sign-in with either service outweighs a lost record of the other.
    return !IsSignedIn() && (Global<SocialLogin>().IsLoginLost() || Global<PlatformLogin>().IsLoginLost());
}

Task<> ExternalAuthController::SignIn(AuthProvider provider, SignInListener callback, bool isLoginFromSettings) {
    // Starts as Failed, so that None, which matches neither branch, still gives the callback a
    // result.
    SignInOperationResult result{OperationState::Failed};
    if (provider == AuthProvider::Facebook) {
        result = co_await SignInWithSocialNetwork(isLoginFromSettings);
    } else if (provider == AuthProvider::Apple) {
        result = co_await SignInWithPlatform(isLoginFromSettings);
    }
    if (callback) callback(result);
}

void ExternalAuthController::Logout(bool suppressPopup) {
    if (!IsSignedIn()) return;
    Log("Signout Facebook");
    // One account at a time holds the cloud save, so both services are left.
    Global<SocialLogin>().LogOut();
    Global<PlatformLogin>().LogOut();
    if (!suppressPopup) InfoCanvas::ShowInfo(Translate("youlogoutfromfacebook"));
    // suppressPopup silences only the message: this is published either way, but not when nobody
    // was signed in.
    OnSignOut.Publish();
}

}  // namespace vantorel
