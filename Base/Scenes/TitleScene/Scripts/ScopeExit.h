#pragma once
#include <functional>
#include <memory>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Runs its action when the scope ends, on every way out of a coroutine (failure and cancellation too).
class ScopeExit final {
public:
    explicit ScopeExit(std::function<void()> onExit) : m_onExit(std::move(onExit)) {}
    // Disposes the handle (when there is one) at the end of the scope.
    explicit ScopeExit(std::shared_ptr<Sorvel::IDisposable> disposable)
        : m_onExit([d = std::move(disposable)] {
              if (d) d->Dispose();
          }) {}
    ~ScopeExit() {
        if (m_onExit) m_onExit();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> m_onExit;
};

}  // namespace MyProject
