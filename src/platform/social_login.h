#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    /// A login kept from an earlier run whose record could not be read. It has been ended, and the player should be
    /// told, since nothing else shows it.
    virtual bool IsLoginLost() = 0;
    /// Shows the service's own screens over the game. It always ends; a failure leaves an earlier login as it was.
    virtual engine::Task<LoginAnswer> LogIn() = 0;
    virtual void LogOut() = 0;

    /// For a service that has no screens of its own and so asks through the game's; others never call it.
    void SetNameSheet(NameSheet sheet) { nameSheet = std::move(sheet); }

protected:
    NameSheet nameSheet;
};

/// The phone platform's own account, which the game offers beside the social network's. Same contract.
class PlatformLogin : public SocialLogin {};

/// The local stand-in of either service. An account is a name and needs no password: the same name, in any letter
/// case, is the same player everywhere on that service. The name is asked for on the game's name sheet.
class LocalLogin {
public:
    /// `secret` is where the login is kept from run to run, `behaviour` the setting of its script, and `idSalt`
    /// keeps its players apart from those of the other service.
    LocalLogin(std::string secret, std::string_view behaviour, std::string idSalt);

    bool IsLoggedIn();
    bool IsLoginLost();
    engine::Task<LoginAnswer> LogIn(SocialLogin::NameSheet sheet);
    void LogOut();

    /// How the service answers once the sheet is confirmed.
    ServiceScript script;

private:
    /// Empty while nobody is logged in.
    std::string& AccountName();

    std::string secret;
    std::string idSalt;
    std::optional<std::string> accountName;
    bool isLost = false;
};

class LocalSocialLogin : public SocialLogin {
public:
    bool IsLoggedIn() override { return local.IsLoggedIn(); }
    bool IsLoginLost() override { return local.IsLoginLost(); }
    engine::Task<LoginAnswer> LogIn() override { return local.LogIn(nameSheet); }
    void LogOut() override { local.LogOut(); }

    LocalLogin local{"SocialLogin", "sign_in.behaviour", ""};
};

class LocalPlatformLogin : public PlatformLogin {
public:
    bool IsLoggedIn() override { return local.IsLoggedIn(); }
    bool IsLoginLost() override { return local.IsLoginLost(); }
    engine::Task<LoginAnswer> LogIn() override { return local.LogIn(nameSheet); }
    void LogOut() override { local.LogOut(); }

    LocalLogin local{"PlatformLogin", "platform_sign_in.behaviour", "platform:"};
};

}  // namespace platform
