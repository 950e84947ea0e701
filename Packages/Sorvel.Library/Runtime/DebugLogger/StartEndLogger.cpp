/*
 * Times an operation by hand: construction stamps the clock and logs a start line, and EndImpl
 * logs the end line and returns the seconds between. The destructor does not end the bracket, so
 * the end line needs an explicit call. A null or disabled logger silences the lines but not the
 * timing.
 */
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StartEndLogger.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/Time.h"

namespace Sorvel {

StartEndLogger::StartEndLogger(std::shared_ptr<IDebugLogger> logger, std::string message)
    : m_logger(std::move(logger)), m_message(std::move(message)), m_startTime(Platform::Time::realtimeSinceStartup()) {
    if (kDebugLogEnabled && m_logger && m_logger->IsEnable()) m_logger->Log(CompositeFormat::Format("{0} start", {m_message}));
}

std::shared_ptr<StartEndLogger> StartEndLogger::Start(std::shared_ptr<IDebugLogger> logger) { return Start(std::move(logger), {}); }

std::shared_ptr<StartEndLogger> StartEndLogger::Start(std::shared_ptr<IDebugLogger> logger, std::string message) {
    if constexpr (!kDebugLogEnabled) return nullptr;
    return std::make_shared<StartEndLogger>(std::move(logger), std::move(message));
}

double StartEndLogger::EndImpl() { return EndImpl(m_message); }

double StartEndLogger::EndImpl(const std::string& message) {
    // Read before logging, so the log call's own cost stays out; the start is not reset, so a
    // second call measures from construction again.
    const double elapsed = Platform::Time::realtimeSinceStartup() - m_startTime;
    if (kDebugLogEnabled && m_logger && m_logger->IsEnable()) m_logger->Log(CompositeFormat::Format("{0} end {1:F3}s", {message, elapsed}));
    return elapsed;
}

}  // namespace Sorvel
