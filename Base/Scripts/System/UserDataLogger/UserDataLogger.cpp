/*
 * Takes a start time, then writes a start line and, on completion, a line with the elapsed
 * seconds. Start yields a null pointer when logging is compiled out, so callers check it before
 * Complete.
 */
#include "Base/Scripts/System/UserDataLogger/UserDataLogger.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/Time.h"

namespace MyProject {

std::shared_ptr<UserDataLogger> UserDataLogger::Start(std::string name) {
    if constexpr (!Sorvel::kDebugLogEnabled) {
        return nullptr;
    } else {
        // The constructor is private, which rules out make_shared.
        std::shared_ptr<UserDataLogger> logger(new UserDataLogger(std::move(name)));
        logger->StartTimer();
        return logger;
    }
}

void UserDataLogger::StartTimer() {
    // Taken before the logger is checked, so the time counts from Start even if the start line is
    // not written.
    m_startTime = static_cast<float>(Platform::Time::realtimeSinceStartup());
    if (const auto& logger = Logger(); Sorvel::kDebugLogEnabled && logger && logger->IsEnable())
        logger->Log(Sorvel::CompositeFormat::Format("{0} start", {m_name}));
}

void UserDataLogger::Complete() { Write({}); }

void UserDataLogger::Complete(const std::string& text) { Write(text); }

void UserDataLogger::Write(const std::string& suffix) {
    // Started at 12.5 and completed at 13.75, this writes "complete 1.250s".
    const double elapsed = Platform::Time::realtimeSinceStartup() - m_startTime;
    const auto& logger = Logger();
    if (!Sorvel::kDebugLogEnabled || !logger || !logger->IsEnable()) return;
    if (suffix.empty()) logger->Log(Sorvel::CompositeFormat::Format("{0} complete {1:F3}s", {m_name, elapsed}));
    else logger->Log(Sorvel::CompositeFormat::Format("{0} complete {1:F3}s {2}", {m_name, elapsed, suffix}));
}

}  // namespace MyProject
