#pragma once
#include <string>
#include "Packages/Sorvel.ReferenceCounter/Runtime/IReferenceCounterHandle.h"

namespace Sorvel {

class ReferenceCounter;

// A reference taken with ReferenceCounter::Refer. It is given back by its first Dispose, or when
// the last owner lets it go, so a handle held in a scope is released on every path out of it.
class ReferenceCounterHandle final : public IReferenceCounterHandle {
public:
    ReferenceCounterHandle(ReferenceCounter* referenceCounter, std::string tag, std::string name);
    ~ReferenceCounterHandle() override;
    ReferenceCounterHandle(const ReferenceCounterHandle&) = delete;
    ReferenceCounterHandle& operator=(const ReferenceCounterHandle&) = delete;

    void Dispose() override;
    const std::string& Tag() const override { return m_tag; }
    const std::string& Name() const override { return m_name; }
    bool IsDisposed() const { return m_isDispose; }

private:
    friend class ReferenceCounter;
    // Leaves the counter's list; notifies the counter's watchers when asked to.
    void GiveBack(bool notify);

    ReferenceCounter* m_referenceCounter;  // cleared when the counter goes first
    bool m_isDispose = false;
    std::string m_tag;
    std::string m_name;
};

}  // namespace Sorvel
