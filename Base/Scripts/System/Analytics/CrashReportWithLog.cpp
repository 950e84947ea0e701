#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Platform/Device/CrashReporter.h"

namespace MyProject {

CrashReportWithLog::Observer& CrashReportWithLog::OnLog() {
    static Observer observer;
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
