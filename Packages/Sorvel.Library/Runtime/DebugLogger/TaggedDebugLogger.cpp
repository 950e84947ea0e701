/*
 * Puts a tag and a message into a format string and sends the line to the engine log at the level
 * of the method called. The three log methods share Print, and a logger without its own format
 * reads the per-engine default. With logging switched off, the factories return null and the log
 * methods do nothing.
 */
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Log.h"

namespace Sorvel {

namespace {

Platform::EngineLocal<std::string> g_defaultFormat = std::string("[{0}] {1}");

// Without logging, its calls sit in discarded branches, hence the attribute against an unused
// warning.
[[maybe_unused]] void Print(Platform::LogType type, const TaggedDebugLogger& logger, std::string_view message) {
    // Format() is looked up at each print, so a new default reaches existing loggers too. With the
    // starting default, tag "Net" and message "up" give "[Net] up".
    Platform::Log::Managed(type, CompositeFormat::Format(logger.Format(), {logger.Tag(), message}));
}

}  // namespace

std::shared_ptr<TaggedDebugLogger> TaggedDebugLogger::Create(std::string tag) {
    if constexpr (!kDebugLogEnabled) return nullptr;
    return std::make_shared<TaggedDebugLogger>(std::move(tag));
}

std::shared_ptr<TaggedDebugLogger> TaggedDebugLogger::Create(std::string tag, std::string format) {
    if constexpr (!kDebugLogEnabled) return nullptr;
    return std::make_shared<TaggedDebugLogger>(std::move(tag), std::move(format));
}

const std::string& TaggedDebugLogger::DefaultFormat() { return g_defaultFormat.Get(); }
void TaggedDebugLogger::SetDefaultFormat(std::string format) { g_defaultFormat = std::move(format); }

void TaggedDebugLogger::Log(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Print(Platform::LogType::Log, *this, message);
}

void TaggedDebugLogger::LogWarning(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Print(Platform::LogType::Warning, *this, message);
}

void TaggedDebugLogger::LogError(std::string_view message, const Platform::Object*) {
    if constexpr (kDebugLogEnabled) Print(Platform::LogType::Error, *this, message);
}

}  // namespace Sorvel
