#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StartEndLogger.h"

namespace Sorvel::StartEndLoggerExtensionMethods {

// Ends the bracket; nothing for a null logger, and nothing at all unless this is a logging build.
inline void End(const std::shared_ptr<StartEndLogger>& self) {
    if (kDebugLogEnabled && self) self->EndImpl();
}
inline void End(const std::shared_ptr<StartEndLogger>& self, const std::string& message) {
    if (kDebugLogEnabled && self) self->EndImpl(message);
}

}  // namespace Sorvel::StartEndLoggerExtensionMethods
