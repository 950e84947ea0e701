#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/EngineLocal.h"

namespace Sorvel {

// Times a block: OnStart hears the name when it opens, OnComplete the name and the elapsed time
// when it is disposed (once; the destructor disposes a scope still open).
class StopwatchScope final : public IDisposable {
public:
    using Elapsed = std::chrono::steady_clock::duration;

    explicit StopwatchScope(std::string name);
    ~StopwatchScope() override;
    StopwatchScope(const StopwatchScope&) = delete;
    StopwatchScope& operator=(const StopwatchScope&) = delete;

    // Null unless this is a logging build.
    static std::shared_ptr<StopwatchScope> StartNew(std::string name);

    // The running engine's listeners; empty for none (also with no engine). Main thread.
    static Platform::EngineLocal<std::function<void(const std::string&)>>& OnStart();
    static Platform::EngineLocal<std::function<void(const std::string&, Elapsed)>>& OnComplete();

    void Dispose() override;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_start;
    bool m_isDisposed = false;
};

}  // namespace Sorvel
