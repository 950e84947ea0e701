#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Cloud/Value.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {

// Where a configuration value came from: nowhere (the type's zero value), the app's defaults, or the fetch.
enum class ConfigSource { Static, Default, Remote };

// Keys with defaults; fetched values override them once activated. Values are texts, read through typed
// getters that give the type's zero value when the text does not parse.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Scalars only (string, bool, integer, double); replaces earlier defaults.
    virtual void SetDefaults(const Map& defaults) = 0;
    // Fetches and makes the values active; true when the active values changed. A failure keeps the old ones.
    virtual Task<bool> FetchAndActivateAsync() = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual ConfigSource GetSource(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    virtual void SetNetworkEnabled(bool enabled) = 0;
};

}  // namespace Platform::Cloud
