#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"

namespace MyProject {

namespace {

// Absent at start, so an absent id first sets nothing and any text goes through.
std::optional<std::string>& Last() {
    static std::optional<std::string> last;
    return last;
}

}  // namespace

void SetCrashReportUserId::Set(const std::optional<std::string>& identifier) {
    if (Last() == identifier) return;
    Last() = identifier;
    CrashReportWithLog::SetUserId(identifier.value_or(std::string()));
}

void SetCrashReportUserId::Reset() { Last().reset(); }

}  // namespace MyProject
