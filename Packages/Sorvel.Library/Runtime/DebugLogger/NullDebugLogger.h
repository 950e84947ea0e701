#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLogger.h"

namespace Sorvel {

// Prints nothing in any build.
class NullDebugLogger final : public DebugLoggerBase {
public:
    // Null unless this is a logging build.
    static std::shared_ptr<NullDebugLogger> Instance();

    void Log(std::string_view, const Platform::Object* = nullptr) override {}
    void LogWarning(std::string_view, const Platform::Object* = nullptr) override {}
    void LogError(std::string_view, const Platform::Object* = nullptr) override {}
};

}  // namespace Sorvel
