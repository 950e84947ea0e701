#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLogger.h"

namespace Sorvel {

// Prints to the engine's log in a logging build.
class DefaultDebugLogger final : public DebugLoggerBase {
public:
    // Null unless this is a logging build.
    static std::shared_ptr<DefaultDebugLogger> Instance();

    void Log(std::string_view message, const Platform::Object* context = nullptr) override;
    void LogWarning(std::string_view message, const Platform::Object* context = nullptr) override;
    void LogError(std::string_view message, const Platform::Object* context = nullptr) override;
};

}  // namespace Sorvel
