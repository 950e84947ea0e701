#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

namespace MyProject {

namespace {

std::shared_ptr<Sorvel::ReferenceCounter>& NetworkSlot() {
    static std::shared_ptr<Sorvel::ReferenceCounter> slot;
    return slot;
}

std::shared_ptr<Sorvel::ReferenceCounter>& TransitionSlot() {
    static std::shared_ptr<Sorvel::ReferenceCounter> slot;
    return slot;
}

}  // namespace

void ReferenceCounters::Initialize() {
    // Watchers keep plain pointers to the counters, so a second call keeps the ones there are.
    Network();
    Transition();
}

Sorvel::ReferenceCounter& ReferenceCounters::Network() {
    if (!NetworkSlot()) NetworkSlot() = std::make_shared<Sorvel::ReferenceCounter>("Network");
    return *NetworkSlot();
}

Sorvel::ReferenceCounter& ReferenceCounters::Transition() {
    if (!TransitionSlot()) TransitionSlot() = std::make_shared<Sorvel::ReferenceCounter>("Transition");
    return *TransitionSlot();
}

void ReferenceCounters::SetNetwork(std::shared_ptr<Sorvel::ReferenceCounter> counter) { NetworkSlot() = std::move(counter); }

void ReferenceCounters::SetTransition(std::shared_ptr<Sorvel::ReferenceCounter> counter) { TransitionSlot() = std::move(counter); }

}  // namespace MyProject
