#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include "Platform/Cloud/IRemoteConfig.h"

namespace Platform::Cloud {

// Remote configuration from a JSON object file: {"minimum_app_version": "1.2.0", "app_news": {...}}.
// Strings are taken as they are, numbers and booleans as their JSON text, objects and arrays as compact JSON.
// A missing file means no remote values; a malformed one fails the fetch with MalformedData.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    struct Settings {
        std::filesystem::path dataFolder;
        std::string fileName = "remote_config.json";
        std::optional<std::filesystem::path> file;  // overrides dataFolder / fileName
    };

    explicit LocalRemoteConfig(Settings settings);

    void SetDefaults(const Map& defaults) override;
    Task<bool> FetchAndActivateAsync() override;
    std::string GetString(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    ConfigSource GetSource(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void SetNetworkEnabled(bool enabled) override { m_networkEnabled = enabled; }

    const std::filesystem::path& File() const { return m_file; }

private:
    const std::string* Find(std::string_view key) const;
    std::filesystem::path m_file;
    std::map<std::string, std::string, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_active;
    bool m_networkEnabled = true;
};

}  // namespace Platform::Cloud
