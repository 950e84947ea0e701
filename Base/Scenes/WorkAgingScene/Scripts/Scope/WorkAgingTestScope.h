#pragma once
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Opened by the automatic-play scene around a run; disposal only marks it.
class WorkAgingTestScope final : public Sorvel::IDisposable {
public:
    // The flags say which works the run covers; the scope keeps neither.
    WorkAgingTestScope(bool, bool) {}
    ~WorkAgingTestScope() override = default;

    void Dispose() override { m_isDisposed = true; }
    bool IsDisposed() const { return m_isDisposed; }

private:
    bool m_isDisposed = false;
};

}  // namespace MyProject
