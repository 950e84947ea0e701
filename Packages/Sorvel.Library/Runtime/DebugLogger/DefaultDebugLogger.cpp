/*
 * Creates the shared instances of both loggers and prints the default logger's messages. With
 * kDebugLogEnabled false, the Instance functions return null and the print methods do nothing;
 * with it true, each message is copied into a string and sent to the engine's log under its own
 * type.
 */
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DefaultDebugLogger.h"

#include <string>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/NullDebugLogger.h"
#include "Platform/Core/Log.h"

namespace Sorvel {

std::shared_ptr<DefaultDebugLogger> DefaultDebugLogger::Instance() {
    if constexpr (!kDebugLogEnabled) return nullptr;
    // Built on the first call and shared by all callers, so SetIsEnable through one pointer
    // affects them all.
    static const std::shared_ptr<DefaultDebugLogger> instance = std::make_shared<DefaultDebugLogger>();
    return instance;
}

// Does not look at IsEnable; the IDebugLoggerExt calls test it before they get here.
void DefaultDebugLogger::Log(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Platform::Log::Managed(Platform::LogType::Log, std::string(message));
}

void DefaultDebugLogger::LogWarning(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Platform::Log::Managed(Platform::LogType::Warning, std::string(message));
}

void DefaultDebugLogger::LogError(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Platform::Log::Managed(Platform::LogType::Error, std::string(message));
}

std::shared_ptr<NullDebugLogger> NullDebugLogger::Instance() {
    if constexpr (!kDebugLogEnabled) return nullptr;
    static const std::shared_ptr<NullDebugLogger> instance = std::make_shared<NullDebugLogger>();
    return instance;
}

}  // namespace Sorvel
