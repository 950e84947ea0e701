#pragma once
#include <optional>
#include <string>

namespace MyProject {

// Hands the user id to the crash reporter only when it changed; the first text always goes through.
class SetCrashReportUserId final {
public:
    SetCrashReportUserId() = delete;

    // nullopt stands for an absent id; it equals only another absent id. The last id is the running
    // engine's: a new engine reports its first id again.
    static void Set(const std::optional<std::string>& identifier);
};

}  // namespace MyProject
