#pragma once
#include <cstdint>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Sorvel {
class ReferenceCounter;
}
namespace Platform {
template <class... Args>
class Event;
}

namespace MyProject {

// The connection spinner: its node is active exactly while the watched busy counter is held and no
// Hide handle is alive (the hide switch is the running engine's). It spins without end, also while hidden, so it resumes at its angle.
class ConnectingIndicator final : public Sorvel::CacheableBehaviour {
public:
    // The counter to watch, set before the first frame; the app's "Network" counter when unset.
    void SetCounter(Sorvel::ReferenceCounter* counter) { m_counter = counter; }
    void SetTarget(Platform::Node* target) { m_target = target; }
    void SetDuration(float seconds) { m_duration = seconds; }

    void Initialize();
    void Start() override;
    void OnDestroy() override;

    // Suppresses the indicator until the handle is disposed; handles do not count.
    static std::shared_ptr<Sorvel::IDisposable> Hide();
    static bool IsHidden();

private:
    void OnChanged();

    Platform::Ref<Platform::Node> m_target;
    float m_duration = 1.0f;
    bool m_isInitialized = false;
    Sorvel::ReferenceCounter* m_counter = nullptr;
    uint64_t m_counterSubscription = 0;
    bool m_subscribed = false;
    // This indicator's own subscription to the hide switch, which other indicators share.
    std::weak_ptr<Platform::Event<>> m_hideEvent;
    uint64_t m_hideSubscription = 0;
};

}  // namespace MyProject
