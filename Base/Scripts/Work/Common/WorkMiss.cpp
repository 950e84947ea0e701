/*
 * Keeps one current miss counter per engine, which a host sets and removes, and offers a wait that
 * tells whether a task outlived its voice.
 */
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include <utility>
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"

namespace MyProject::WorkMiss {

namespace {
Platform::EngineLocal<IWorkMissCounter*> g_counter{nullptr};
}  // namespace

void Count() {
    if (IWorkMissCounter* counter = Counter()) counter->Miss();
}

IWorkMissCounter* Counter() { return g_counter.Get(); }

void Enter(IWorkMissCounter& counter) { g_counter = &counter; }

void Leave(IWorkMissCounter& counter) {
    // If a new host enters before the old one leaves, the old one's Leave finds another counter
    // set and keeps it.
    if (g_counter.Get() == &counter) g_counter = nullptr;
}

Platform::Task<bool> StandsAfterAsync(const Platform::Component* owner, Platform::Task<> voice, std::vector<const Platform::Component*> parts) {
    // Held before the voice suspends: the pointers may dangle after it.
    const Platform::Ref<const Platform::Component> held(owner);
    std::vector<Platform::Ref<const Platform::Component>> heldParts;
    heldParts.reserve(parts.size());
    for (const Platform::Component* part : parts) heldParts.emplace_back(part);
    co_await std::move(voice);
    // A null owner or part passed in at the start reads the same as a destroyed one, so the result
    // is false.
    if (!held.Get()) co_return false;
    for (const auto& part : heldParts)
        if (!part.Get()) co_return false;
    co_return true;
}

}  // namespace MyProject::WorkMiss
