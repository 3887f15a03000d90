#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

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
    /// The game's screen that asks the player for a name, offering that of the present login, if any. An empty
    /// answer cancels.
    using NameSheet = std::function<engine::Task<std::string>(std::string current)>;

    virtual ~SocialLogin() = default;
    virtual bool IsLoggedIn() = 0;
    /// Shows the service's own screens over the game. It always ends; a failure leaves an earlier login as it was.
    virtual engine::Task<LoginAnswer> LogIn() = 0;
    virtual void LogOut() = 0;

    /// For a service that has no screens of its own and so asks through the game's; others never call it.
    void SetNameSheet(NameSheet sheet) { nameSheet = std::move(sheet); }

protected:
    NameSheet nameSheet;
};

/// An account is a name and needs no password: the same name, in any letter case, is the same player everywhere. The
/// name is asked for on the game's name sheet.
class LocalSocialLogin : public SocialLogin {
public:
    bool IsLoggedIn() override;
    engine::Task<LoginAnswer> LogIn() override;
    void LogOut() override;

    /// How the service answers once the sheet is confirmed.
    ServiceScript script = ServiceScript::FromSettings("sign_in.behaviour");

private:
    /// Empty while nobody is logged in.
    std::string& AccountName();

    std::optional<std::string> accountName;
};

}  // namespace platform
