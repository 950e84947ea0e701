#pragma once
#include <chrono>
#include <optional>
#include <string>
#include "Base/Scripts/UserData/AppRemoteConfig/AppNews.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {
class IRemoteConfig;
}

namespace MyProject {

// The remote values the title and parent screens read; nothing until the start-up fetch stored them.
// Main thread only.
class AppRemoteConfig final {
public:
    static constexpr const char* MinimumAppVersionKey = "minimum_app_version";
    static constexpr const char* AppNewsKey = "app_news";

    AppRemoteConfig() = delete;

    static inline std::optional<std::string> MinimumAppVersion;
    static inline std::optional<::MyProject::AppNews> AppNews;

    // Started once by the cloud start-up and not awaited. A failed fetch keeps both values; a malformed
    // news item fails the task after the version was stored and signalled.
    static Platform::Task<void> FetchRemoteConfigAsync(Platform::Cloud::IRemoteConfig& config);

    // Replaces the item only when the JSON decodes.
    static void SetAppNews(const std::string& json);
    // Shown from the start of Date up to the start of Until, in the device's local time.
    static bool HasNews();
    static bool HasNews(std::chrono::system_clock::time_point now);
};

}  // namespace MyProject
