#pragma once

#include <string>

#include "core/services/account/external_auth_controller.h"
#include "core/services/database_manager.h"
#include "core/wallet/wallet.h"
#include "engine/text/localization.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace vantorel {

/// Two devices, of which one runs at a time, and the cloud folder that they share.
class CloudSave : public Journey {
protected:
    CloudSave() { options.game.settings.Set("cloud_save.folder", cloud.Path()); }

    void MoveTo(const platform::TemporaryFolder& device) {
        Restart();
        options.game.dataDir = device.Path();
    }

    void SignIn(const std::string& name = "Ann") {
        Play("until SignIn; tap SignIn; until Confirm; tap Edit; type " + name + "; tap Confirm");
    }
    /// Gives a real server time to answer between frames.
    void AwaitReply(const std::function<bool()>& condition) {
        ASSERT_TRUE(StepUntil([this] { GetDriver().Frames(); }, condition));
    }
    void AwaitShown(const char* name) {
        AwaitReply([&] { return IsShown(name); });
        Play(std::string("until ") + name);
    }
    /// Waits for the next message, and taps it away.
    void ExpectMessage(const char* key) {
        AwaitShown("InfoCanvas/Info");
        EXPECT_EQ(TextOf("InfoCanvas/Info"), Translate(key));
        ExpectTextsFit();
        Play("tap InfoCanvas/Info; gone WaitingScreen 1");
    }
    void Connect() {
        SignIn();
        AwaitShown("Account");
    }
    void AskToDelete() {
        Play("until Settings; tap Settings; until Privacy; tap Privacy; until Delete");
        ExpectTextsFit();
        Play("tap Delete");
        ExpectTextsFit();
        Play("tap Yes");
    }

    /// Ann has signed in on the first device with 777 coins; the second starts empty.
    void LeaveASaveInTheCloud() {
        Play("until SignIn");
        Global<Wallet>().SetTotalCoin(777);
        Connect();
        MoveTo(second);
    }
    /// Looks from a new device, which takes the account over.
    std::string CoinsInTheCloud() {
        const std::string before = options.game.dataDir;
        const platform::TemporaryFolder visitor;
        MoveTo(visitor);
        SignIn();
        AwaitReply([this] { return IsShown("Server") || IsShown("Account"); });
        const std::string coins = IsShown("Server") ? TextOf("Server/Coins") : "none";
        Restart();
        options.game.dataDir = before;
        return coins;
    }

    static DatabaseManager& Database() { return Global<DatabaseManager>(); }
    static bool IsSignedIn() { return Global<ExternalAuthController>().IsSignedIn(); }

    platform::TemporaryFolder cloud;
    platform::TemporaryFolder second;
};

}  // namespace vantorel
