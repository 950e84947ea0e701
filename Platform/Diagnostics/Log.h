#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine's log stream: callable from any thread; subscribers hear every message on the calling thread.
namespace Log {
using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

void Write(LogType type, const std::string& message, const std::string& stackTrace = {});
// "error", "assert", "warning", "log" or "exception": the kind's name in printed and written lines.
const char* TypeName(LogType type);
inline void Info(const std::string& m) { Write(LogType::Log, m); }
inline void Warning(const std::string& m) { Write(LogType::Warning, m); }
inline void Error(const std::string& m) { Write(LogType::Error, m); }
void Exception(const std::exception& e);

uint64_t Subscribe(Listener listener);
void Unsubscribe(uint64_t id);

// The app's own managed logging (LogManaged) can be switched off; engine messages still flow.
void SetManagedLogEnabled(bool enabled);
bool IsManagedLogEnabled();
void Managed(LogType type, const std::string& message);

// Echo to stderr (on by default; tests may silence it).
void SetEcho(bool echo);
}  // namespace Log

}  // namespace Platform
