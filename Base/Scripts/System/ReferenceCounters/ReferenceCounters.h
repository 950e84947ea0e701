#pragma once
#include <memory>

namespace Sorvel {
class ReferenceCounter;
}

namespace MyProject {

// The app's two named busy counters. "Network" is held by every player-data call and by the online
// check and drives the connecting indicator; "Transition" by the move from a stage list into a work.
// Each engine has its own pair.
class ReferenceCounters final {
public:
    ReferenceCounters() = delete;

    // Start-up: makes both counters; a second call keeps them.
    static void Initialize();

    // Made on first use, so a caller before the start-up routine still finds one.
    static Sorvel::ReferenceCounter& Network();
    static Sorvel::ReferenceCounter& Transition();
    // Watchers hold on to the counter they found: replace a counter only before anyone watches it.
    static void SetNetwork(std::shared_ptr<Sorvel::ReferenceCounter> counter);
    static void SetTransition(std::shared_ptr<Sorvel::ReferenceCounter> counter);
};

}  // namespace MyProject
