#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/owner.h"

namespace platform {

class Files;

/// A few values that belong to this device and never go into the save or the cloud. Every change is written at once;
/// one that could not be written, as on a full disk, is tried again every few seconds, so that it outlives the run.
class StoredSettings : public engine::Owner {
public:
    explicit StoredSettings(Files& files);
    /// A last try for a change that is still unwritten.
    ~StoredSettings();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    void Save();
    void RetryLater();

    Files& files;
    std::map<std::string, std::string, std::less<>> values;
    bool unsaved = false;
    bool retrying = false;
};

}  // namespace platform
