/*
 * Front end for the loggers: the public templates choose a level and forward to Print or
 * PrintFormat, which apply the build switch, the null test and IsEnable in one place. A plain
 * message becomes text through TextForm; a format and its arguments first go through
 * CompositeFormat, and the result then takes the same path. Both end in the logger's virtual
 * method for the level. SetIsEnable at the end flips the switch that these tests read, for a whole
 * range of loggers.
 */
#pragma once
#include <memory>
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"

// The logging calls of the app. They reach an enabled logger only in a logging build; otherwise
// (and for a null logger) they do nothing and compile to nothing.
namespace Sorvel::IDebugLoggerExt {

namespace Detail {
// Set by the public wrappers and turned back into the matching virtual call in Print.
enum class Level { Log, Warning, Error };

// Outside a logging build TextForm::Of is not instantiated for the message's type, so a type it
// cannot handle shows up only when a logging build is compiled.
template <class Message>
void Print(const std::shared_ptr<IDebugLogger>& logger, Level level, const Message& message, const Platform::Object* context) {
    if constexpr (kDebugLogEnabled) {
        // Tested before the text is made, so a null or switched-off logger costs no conversion.
        if (!logger || !logger->IsEnable()) return;
        const std::string text = TextForm::Of(message);
        switch (level) {
            case Level::Log: logger->Log(text, context); break;
            case Level::Warning: logger->LogWarning(text, context); break;
            case Level::Error: logger->LogError(text, context); break;
        }
    } else {
        (void)logger, (void)level, (void)message, (void)context;
    }
}

// Does the formatting, then hands the finished string to Print as an ordinary message.
template <class... Args>
void PrintFormat(const std::shared_ptr<IDebugLogger>& logger, Level level, const Platform::Object* context, std::string_view format, const Args&... args) {
    if constexpr (kDebugLogEnabled) {
        // Print makes the same test, but only after its argument is built; testing here as well
        // skips the formatting, and any failure in it, for a logger that would not print.
        if (!logger || !logger->IsEnable()) return;
        // Wraps each argument in a FormatArgument, in call order, so arguments of different types
        // fit into one list.
        Print(logger, level, CompositeFormat::Format(format, {FormatArgument(args)...}), context);
    } else {
        (void)logger, (void)level, (void)context, (void)format, ((void)args, ...);
    }
}
}  // namespace Detail

// A shared_ptr to a derived logger, such as the result of DefaultDebugLogger::Instance(), converts
// to the base pointer at the call, and a null one stays null.
template <class Message>
void Log(const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    Detail::Print(logger, Detail::Level::Log, message, context);
}
template <class Message>
void LogWarning(const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    Detail::Print(logger, Detail::Level::Warning, message, context);
}
template <class Message>
void LogError(const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    Detail::Print(logger, Detail::Level::Error, message, context);
}

template <class... Args>
void LogFormat(const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    // This form has no place for a context, so the logger receives null.
    Detail::PrintFormat(logger, Detail::Level::Log, nullptr, format, args...);
}
// The second argument picks the overload: text selects the form above, a pointer to a
// Platform::Object selects this one and reaches the logger as context.
template <class... Args>
void LogFormat(const std::shared_ptr<IDebugLogger>& logger, const Platform::Object* context, std::string_view format, const Args&... args) {
    Detail::PrintFormat(logger, Detail::Level::Log, context, format, args...);
}
template <class... Args>
void LogWarningFormat(const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    Detail::PrintFormat(logger, Detail::Level::Warning, nullptr, format, args...);
}
template <class... Args>
void LogWarningFormat(const std::shared_ptr<IDebugLogger>& logger, const Platform::Object* context, std::string_view format, const Args&... args) {
    Detail::PrintFormat(logger, Detail::Level::Warning, context, format, args...);
}
template <class... Args>
void LogErrorFormat(const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    Detail::PrintFormat(logger, Detail::Level::Error, nullptr, format, args...);
}
template <class... Args>
void LogErrorFormat(const std::shared_ptr<IDebugLogger>& logger, const Platform::Object* context, std::string_view format, const Args&... args) {
    Detail::PrintFormat(logger, Detail::Level::Error, context, format, args...);
}

// The If forms act only when condition is true.
template <class Message>
void LogIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    // The condition guards only the logging, not the caller's arguments: LogIf(false, logger,
    // Describe()) still runs Describe.
    if (condition) Log(logger, message, context);
}
template <class Message>
void LogWarningIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    if (condition) LogWarning(logger, message, context);
}
template <class Message>
void LogErrorIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, const Message& message, const Platform::Object* context = nullptr) {
    if (condition) LogError(logger, message, context);
}
// The formatted If forms take no context and call the overload without one.
template <class... Args>
void LogFormatIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    if (condition) LogFormat(logger, format, args...);
}
template <class... Args>
void LogWarningFormatIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    if (condition) LogWarningFormat(logger, format, args...);
}
template <class... Args>
void LogErrorFormatIf(bool condition, const std::shared_ptr<IDebugLogger>& logger, std::string_view format, const Args&... args) {
    if (condition) LogErrorFormat(logger, format, args...);
}

}  // namespace Sorvel::IDebugLoggerExt

namespace Sorvel::IDebugLoggerExtensionMethods {

// Sets IsEnable on every logger, in order; null loggers are skipped.
template <class Loggers>
void SetIsEnable(const Loggers& loggers, bool isEnable) {
    // Not tied to the build switch: the flag is written in any build. A logger listed twice just
    // gets the same value twice.
    for (const auto& logger : loggers) {
        if (logger) logger->SetIsEnable(isEnable);
    }
}

}  // namespace Sorvel::IDebugLoggerExtensionMethods
