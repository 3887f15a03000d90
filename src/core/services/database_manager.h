#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/owner.h"
#include "engine/tasks/task.h"

namespace vantorel {

class JsonNode;

/// The cloud save, reached as `Global<DatabaseManager>()`. Nothing is uploaded without the server's token, and the
/// token is kept only once it is certain that this device's save is the one that the account should have.
class DatabaseManager : public Owner {
public:
    enum class ServerResponse { Undefined = 0, Ok = 1, IdIsOnUseOnAnotherDevice = 10, ServerError = 11 };

    /// The reward for the first sign-in of a save.
    static constexpr int kSignInStars = 3;

    /// The start-up step: takes up the token of an earlier run, if its player is still signed in and its save is
    /// still there. It must come before the wallet is made. False when that sign-in is lost, because its token
    /// or the record of the sign-in cannot be read: the player is then signed out, and should be told.
    [[nodiscard]] bool Init();
    bool HasToken() const { return !accessToken.empty(); }

    /// Connects the account that has just signed in. If the server has a save for it, the player chooses between that
    /// and this device's. A success ends in a fresh main menu.
    Task<> Login(std::string userId);
    /// Asks for an upload of the whole save store, and returns at once. Calls in a row end in one upload. A failed
    /// upload is not repeated: the next one holds everything.
    void UpdateData();
    /// Asks the server to delete its copy. Unless that fails, the player is signed out.
    Task<ServerResponse> DeleteUser();

private:
    Task<> Synchronize(JsonNode serverCopy, std::string token);
    Task<> SaveProgress();
    void SaveAccessToken(std::string token);
    void RemoveToken();

    std::string accessToken;
    Task<> upload;
};

}  // namespace vantorel
