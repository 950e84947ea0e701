#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounterHandle.h"

#include <exception>
#include <utility>
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {

ReferenceCounterHandle::ReferenceCounterHandle(ReferenceCounter* referenceCounter, std::string tag, std::string name)
    : m_referenceCounter(referenceCounter), m_tag(std::move(tag)), m_name(std::move(name)) {}

ReferenceCounterHandle::~ReferenceCounterHandle() {
    try {
        Dispose();
    } catch (...) {
        // A watcher failed while the handle went out of scope; nobody is left to catch it.
        Platform::TaskFailures::Report(std::current_exception());
    }
}

void ReferenceCounterHandle::Dispose() { GiveBack(true); }

void ReferenceCounterHandle::GiveBack(bool notify) {
    if (m_isDispose) return;
    // Marked first, so a watcher that disposes again does nothing.
    m_isDispose = true;
    ReferenceCounter* counter = std::exchange(m_referenceCounter, nullptr);
    if (!counter) return;
    counter->Remove(this);
    if (notify) counter->OnChange.Raise(*counter);
}

}  // namespace Sorvel
