#pragma once

#include <functional>

#include "core/operation_result.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "platform/social_login.h"

namespace vantorel {

enum class AuthProvider { None, Apple, Facebook };

using ExternalUserInfo = platform::SocialAccount;
using SignInOperationResult = OperationResult<ExternalUserInfo>;
using SignInListener = std::function<void(const SignInOperationResult&)>;

/// Signs the player in and out, and hands the account to the cloud save. Reached as `Global<ExternalAuthController>()`.
class ExternalAuthController : public Owner {
public:
    /// A sign-in from an earlier run counts.
    AuthProvider ActiveSignInProvider() const;
    bool IsSignedIn() const { return ActiveSignInProvider() != AuthProvider::None; }
    /// Signed out because the record of a sign-in from an earlier run could not be read.
    bool IsSignInLost() const;

    /// Tells the player of a failure itself. A success ends in the main menu, whatever scene it began in. A provider
    /// that is not supported answers Failed at once. A second sign-in replaces the first.
    Task<> SignIn(AuthProvider provider, SignInListener callback = {}, bool isLoginFromSettings = false);
    void Logout(bool suppressPopup);

    Signal<> OnSignOut;
};

}  // namespace vantorel
