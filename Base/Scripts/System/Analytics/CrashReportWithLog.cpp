/*
 * Hands crash-report context first to the observer, if one is installed, and then to the
 * platform's crash reporter. OnLog returns the current engine's slot itself, so assigning to it
 * installs, replaces or, with nullptr, removes the observer for that engine.
 */
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/CrashReporter.h"

namespace MyProject {

namespace {
// The running engine's.
struct OnLogSlot final : Platform::EngineSystem {
    CrashReportWithLog::Observer value;
};
}  // namespace

CrashReportWithLog::Observer& CrashReportWithLog::OnLog() {
    Observer& observer = Platform::Engine::Current().GetSystem<OnLogSlot>().value;
    return observer;
}

void CrashReportWithLog::SetCustomKey(const std::string& key, const std::string& value) {
    if (OnLog()) OnLog()(key, value);
    Platform::CrashReporter::Get().SetCustomKey(key, value);
}

void CrashReportWithLog::SetUserId(const std::string& identifier) {
    if (OnLog()) OnLog()("UserId", identifier);
    Platform::CrashReporter::Get().SetUserId(identifier);
}

}  // namespace MyProject
