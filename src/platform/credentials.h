#pragma once

#include <optional>
#include <string>

namespace platform {

class Files;

/// Protected storage for secrets, such as an access token. Names are plain words chosen in code.
class Credentials {
public:
    virtual ~Credentials() = default;
    /// Nothing when the secret is missing or cannot be read; Has tells the two apart.
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    /// Whether a secret is kept under the name, readable or not.
    virtual bool Has(const std::string& name) = 0;
    virtual bool Set(const std::string& name, const std::string& secret) = 0;
    virtual void Remove(const std::string& name) = 0;
};

/// Keeps each secret in a file of the data folder that only its owner can read.
class FileCredentials : public Credentials {
public:
    explicit FileCredentials(Files& files) : files(files) {}
    /// The secret's file in the data folder.
    static std::string FileOf(const std::string& name);
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    bool Set(const std::string& name, const std::string& secret) override;
    void Remove(const std::string& name) override;

private:
    Files& files;
};

/// Uses the desktop's keyring, and the files where none runs or it does not answer within two seconds. Only in a build
/// that has libsecret (VANTOREL_KEYRING).
class KeyringCredentials : public Credentials {
public:
    explicit KeyringCredentials(Files& files);
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    bool Set(const std::string& name, const std::string& secret) override;
    void Remove(const std::string& name) override;

private:
    enum class Action { Lookup, Store, Clear };
    /// Nothing when the keyring failed, or a look-up found nothing.
    std::optional<std::string> Ask(Action action, const std::string& name, const std::string& secret = "");
    static std::optional<std::string> AskAndWait(Action action, std::string account, std::string secret);

    FileCredentials fallback;
    Files& files;
    bool keyringAnswers;
};

}  // namespace platform
