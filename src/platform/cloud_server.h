#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "platform/service_script.h"

namespace platform {

class Files;

/// The words of the cloud-save protocol, which docs/cloud_save.md describes.
namespace cloud_protocol {
inline constexpr char kLoginScript[] = "sociallogin.php";
inline constexpr char kUpdateScript[] = "updatedata.php";
inline constexpr char kDeleteScript[] = "deletedata.php";

inline constexpr char kAccountId[] = "facebook_id";
inline constexpr char kAccessToken[] = "access_token";
inline constexpr char kUserData[] = "user_data";

inline constexpr std::string_view kSuccess = "1";
/// Another device has signed in to the account since the token was given out.
inline constexpr std::string_view kTokenReplaced = "10";
}  // namespace cloud_protocol

using Form = std::map<std::string, std::string>;

/// Where saves are kept for signed-in players.
class CloudServer {
public:
    virtual ~CloudServer() = default;
    /// The body of the reply, or nothing at all after a failure or a time-out, which is logged. It always ends.
    virtual engine::Task<std::string> Post(std::string scriptName, Form form) = 0;
};

/// The server at the setting "cloud_save.url".
class HttpCloudServer : public CloudServer {
public:
    engine::Task<std::string> Post(std::string scriptName, Form form) override;
};

/// A folder that answers as the server would.
class FolderCloudServer : public CloudServer {
public:
    /// The folder is made by the first request.
    explicit FolderCloudServer(std::string folder) : folder(std::move(folder)) {}
    engine::Task<std::string> Post(std::string scriptName, Form form) override;

    ServiceScript script = ServiceScript::FromSettings("cloud_save.behaviour");

private:
    std::string folder;
};

/// What the server does with one request, keeping its accounts in `storage`.
std::string AnswerCloudRequest(Files& storage, std::string_view scriptName, Form form);

}  // namespace platform
