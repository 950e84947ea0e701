#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/Log.h"

namespace Sorvel {

namespace {

std::string& DefaultFormatSlot() {
    static std::string format = "[{0}] {1}";
    return format;
}

[[maybe_unused]] void Print(Platform::LogType type, const TaggedDebugLogger& logger, std::string_view message) {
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

const std::string& TaggedDebugLogger::DefaultFormat() { return DefaultFormatSlot(); }
void TaggedDebugLogger::SetDefaultFormat(std::string format) { DefaultFormatSlot() = std::move(format); }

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
