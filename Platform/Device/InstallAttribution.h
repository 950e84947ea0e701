#pragma once
#include <memory>
#include <string>
#include "Platform/Device/JsonLinesFile.h"

namespace Platform {

// Stands in for an install-attribution service: checks the developer key and app id it is given and
// records that it started; nothing is sent. The key is a secret of the build and is never written out.
class InstallAttribution {
public:
    explicit InstallAttribution(JsonLinesFile file = JsonLinesFile::InDataFolder("attribution.jsonl")) : m_file(std::move(file)) {}

    // The key is 22 letters and digits; the app id the store's numeric id. False (with a warning that
    // does not show the key) when either does not fit.
    bool Init(const std::string& devKey, const std::string& appId);
    // Records {"event": "started", "app_id": ...} once per run; false when not initialised.
    bool Start();

    bool IsInitialized() const { return m_initialized; }
    const JsonLinesFile& File() const { return m_file; }
    bool IsStarted() const { return m_started; }

    static bool IsValidDevKey(const std::string& devKey);
    static bool IsValidAppId(const std::string& appId);

    // The running engine's instance: a bare engine's records nowhere, the app's engine's in the data
    // folder (see Application). Both throw InvalidOperationException with no engine; empty puts the
    // bare one back.
    static InstallAttribution& Get();
    static void Set(std::shared_ptr<InstallAttribution> instance);

private:
    JsonLinesFile m_file;
    std::string m_appId;
    bool m_initialized = false;
    bool m_started = false;
};

}  // namespace Platform
