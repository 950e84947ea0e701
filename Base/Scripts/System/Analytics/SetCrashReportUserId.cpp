#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

// Absent at start, so an absent id first sets nothing and any text goes through.
// The running engine's.
struct LastSlot final : Platform::EngineSystem {
    std::optional<std::string> value;
};
std::optional<std::string>& Last() {
    std::optional<std::string>& last = Platform::Engine::Current().GetSystem<LastSlot>().value;
    return last;
}

}  // namespace

void SetCrashReportUserId::Set(const std::optional<std::string>& identifier) {
    if (Last() == identifier) return;
    Last() = identifier;
    CrashReportWithLog::SetUserId(identifier.value_or(std::string()));
}

}  // namespace MyProject
