#pragma once
#include <cstdint>
#include "Platform/Core/Component.h"

namespace MyProject {

// Keeps its own node (a screen-covering touch catcher) active exactly while taps are blocked.
// It listens to the engine's tap-gate hook, so it hears the next block while its node is inactive;
// the node must be active when the component first wakes.
class TapBlockerComponent final : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    uint64_t m_subscription = 0;
    bool m_subscribed = false;
};

}  // namespace MyProject
