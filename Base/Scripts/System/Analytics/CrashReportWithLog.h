#pragma once
#include <functional>
#include <string>

namespace MyProject {

// Crash-report context of the app: custom keys and the user id, each also shown to an observer.
class CrashReportWithLog final {
public:
    CrashReportWithLog() = delete;

    using Observer = std::function<void(const std::string& key, const std::string& value)>;
    // None unless installed; told before the crash reporter is.
    static Observer& OnLog();

    static void SetCustomKey(const std::string& key, const std::string& value);
    // The observer hears ("UserId", identifier).
    static void SetUserId(const std::string& identifier);
};

}  // namespace MyProject
