#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

// Whether the installed version is below the required minimum.
class NeedUpdateChecker final {
public:
    NeedUpdateChecker() = delete;

    // Compares part by part as whole numbers ("1.2.10" is older than "1.3.0"); a missing part counts
    // as 0, so "1.2" equals "1.2.0". Blank text, or a part that is not digits, needs no update.
    static bool IsNeedUpdate(std::string_view currentVersion, std::string_view minimumVersion);
    static bool IsNeedUpdate(const std::string& currentVersion, const std::string& minimumVersion) {
        return IsNeedUpdate(std::string_view(currentVersion), std::string_view(minimumVersion));
    }
    static bool IsNeedUpdate(const char* currentVersion, const char* minimumVersion) {
        return IsNeedUpdate(std::string_view(currentVersion ? currentVersion : ""), std::string_view(minimumVersion ? minimumVersion : ""));
    }
    // An absent version needs no update.
    static bool IsNeedUpdate(const std::optional<std::string>& currentVersion, const std::optional<std::string>& minimumVersion);
    static bool IsNeedUpdate(int32_t currentVersion, int32_t minimumVersion) { return currentVersion < minimumVersion; }
};

}  // namespace MyProject
