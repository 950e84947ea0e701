/*
 * Keeps two shared counters in a system object of the current engine and hands out references to
 * them. The getters fill an empty slot on demand, Initialize just calls both getters, and the
 * setters swap the stored pointer.
 */
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

struct CounterSlots final : Platform::EngineSystem {
    std::shared_ptr<Sorvel::ReferenceCounter> network;
    std::shared_ptr<Sorvel::ReferenceCounter> transition;
};

CounterSlots& Slots() { return Platform::Engine::Current().GetSystem<CounterSlots>(); }
// Returned by reference, so the getters and setters assign the stored pointer itself and not a
// copy.
std::shared_ptr<Sorvel::ReferenceCounter>& NetworkSlot() { return Slots().network; }
std::shared_ptr<Sorvel::ReferenceCounter>& TransitionSlot() { return Slots().transition; }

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

// The old counter is destroyed here if nothing else shares it, and references to it then end. A
// null counter empties the slot, so the next Network call makes a new one.
void ReferenceCounters::SetNetwork(std::shared_ptr<Sorvel::ReferenceCounter> counter) { NetworkSlot() = std::move(counter); }

void ReferenceCounters::SetTransition(std::shared_ptr<Sorvel::ReferenceCounter> counter) { TransitionSlot() = std::move(counter); }

}  // namespace MyProject
