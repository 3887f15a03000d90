#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "platform/service_script.h"

namespace platform {

struct SocialAccount {
    /// Identifies the player to the cloud save, so it is never logged.
    std::string id;
    std::string name;
};

struct LoginAnswer {
    /// Nothing unless the login succeeded.
    std::optional<SocialAccount> account;
    bool cancelled = false;
};

/// The social network's login. A login lasts from run to run until it is ended or replaced.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;
    virtual bool IsLoggedIn() = 0;
    /// Shows the service's own screens over the game. It always ends; a failure leaves an earlier login as it was.
    virtual engine::Task<LoginAnswer> LogIn() = 0;
    virtual void LogOut() = 0;
};

/// An account is a name and needs no password: the same name, in any letter case, is the same player everywhere.
class LocalSocialLogin : public SocialLogin {
public:
    bool IsLoggedIn() override;
    engine::Task<LoginAnswer> LogIn() override;
    void LogOut() override;

    /// Asks the player for a name, offering that of the present login, if any. An empty answer cancels.
    std::function<engine::Task<std::string>(std::string current)> showSheet;
    /// How the service answers once the sheet is confirmed.
    ServiceScript script = ServiceScript::FromSettings("sign_in.behaviour");

private:
    /// Empty while nobody is logged in.
    std::string& AccountName();

    std::optional<std::string> accountName;
};

}  // namespace platform
