#include "Packages/Sorvel.Library/Runtime/Disposable/DestroyEventListener.h"

#include <exception>
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {

DestroyEventListener::~DestroyEventListener() { m_registration.Dispose(); }

void DestroyEventListener::Watch() {
    if (m_watching || !GetNode()) return;
    m_watching = true;
    m_registration = GetNode()->DestroyToken().Register([this] { Fire(); });
}

void DestroyEventListener::Fire() {
    // Taken out first, so a value tied while these run is not disposed inside this walk.
    CombinedCallback<void()> callbacks = std::move(OnDestroyed);
    OnDestroyed = nullptr;
    try {
        callbacks.Invoke();
    } catch (...) {
        // The rest of this node's disposals are skipped, but the engine's destroy walk goes on.
        Platform::TaskFailures::Report(std::current_exception());
    }
}

}  // namespace Sorvel
