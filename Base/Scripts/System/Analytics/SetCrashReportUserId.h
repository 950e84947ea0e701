#pragma once
#include <optional>
#include <string>

namespace MyProject {

// Hands the user id to the crash reporter only when it changed; the first text always goes through.
class SetCrashReportUserId final {
public:
    SetCrashReportUserId() = delete;

    // nullopt stands for an absent id; it equals only another absent id.
    static void Set(const std::optional<std::string>& identifier);
    // Forgets the last id, as at process start.
    static void Reset();
};

}  // namespace MyProject
