/*
 * Times a scope and reports it to two listener slots held per engine, not per scope. The
 * constructor calls OnStart, and Dispose, called directly or by the destructor, calls OnComplete
 * with the elapsed time. A flag keeps the two routes from reporting twice.
 */
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StopwatchScope.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"

namespace {
Platform::EngineLocal<std::function<void(const std::string&)>> g_onStart;
Platform::EngineLocal<std::function<void(const std::string&, Sorvel::StopwatchScope::Elapsed)>> g_onComplete;
}  // namespace

namespace Sorvel {

StopwatchScope::StopwatchScope(std::string name) : m_name(std::move(name)), m_start(std::chrono::steady_clock::now()) {
    // The clock is already running, so the listener's time counts; if it throws, no scope exists
    // and OnComplete is not called.
    if (const auto& onStart = OnStart()) onStart(m_name);
}

StopwatchScope::~StopwatchScope() {
    try {
        Dispose();
    } catch (...) {
        // A listener's failure must not escape a destructor.
    }
}

std::shared_ptr<StopwatchScope> StopwatchScope::StartNew(std::string name) {
    if constexpr (!kDebugLogEnabled) return nullptr;
    return std::make_shared<StopwatchScope>(std::move(name));
}

Platform::EngineLocal<std::function<void(const std::string&)>>& StopwatchScope::OnStart() { return g_onStart; }

Platform::EngineLocal<std::function<void(const std::string&, StopwatchScope::Elapsed)>>& StopwatchScope::OnComplete() { return g_onComplete; }

void StopwatchScope::Dispose() {
    if (m_isDisposed) return;
    // Set before the listener runs, so one that throws or disposes the scope again is not called
    // twice.
    m_isDisposed = true;
    const Elapsed elapsed = std::chrono::steady_clock::now() - m_start;
    if (const auto& onComplete = OnComplete()) onComplete(m_name, elapsed);
}

}  // namespace Sorvel
