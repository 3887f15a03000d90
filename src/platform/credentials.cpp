#include "platform/credentials.h"

#include "platform/files.h"

namespace platform {
namespace {

/// A token or a key.
constexpr std::size_t kSecretLimit = 64 << 10;

}  // namespace

std::string FileCredentials::FileOf(const std::string& name) {
    return "credentials/" + name;
}

std::optional<std::string> FileCredentials::Get(const std::string& name) {
    return files.Read(FileOf(name), kSecretLimit);
}

bool FileCredentials::Has(const std::string& name) {
    return files.Exists(FileOf(name));
}

bool FileCredentials::Set(const std::string& name, const std::string& secret) {
    return files.Write(FileOf(name), secret, FileAccess::OwnerOnly);
}

void FileCredentials::Remove(const std::string& name) {
    files.Remove(FileOf(name));
}

}  // namespace platform
