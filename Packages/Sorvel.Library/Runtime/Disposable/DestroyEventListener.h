#pragma once
#include "Packages/Sorvel.Library/Runtime/Disposable/CombinedCallback.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/CancellationToken.h"

namespace Sorvel {

// Runs OnDestroyed once when its node is destroyed, then clears it. A callback that throws skips
// the ones after it; the failure goes to the handler of unobserved failures, not into the engine.
class DestroyEventListener final : public Platform::Component {
public:
    ~DestroyEventListener() override;

    // Makes sure the callback also runs for a node that never became active (its components are
    // never woken, so OnDestroy alone would miss it). Called by AddTo; safe to call again.
    void Watch();

    void Awake() override { Watch(); }
    void OnDestroy() override { Fire(); }

    CombinedCallback<void()> OnDestroyed;

private:
    void Fire();

    Platform::CancellationTokenRegistration m_registration;
    bool m_watching = false;
};

}  // namespace Sorvel
