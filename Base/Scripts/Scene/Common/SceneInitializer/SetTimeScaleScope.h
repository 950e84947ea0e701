#pragma once
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Runs with another engine time scale until disposed; the first disposal restores the old scale.
class SetTimeScaleScope final : public Sorvel::IDisposable {
public:
    explicit SetTimeScaleScope(float timeScale);
    ~SetTimeScaleScope() override { Dispose(); }
    SetTimeScaleScope(const SetTimeScaleScope&) = delete;
    SetTimeScaleScope& operator=(const SetTimeScaleScope&) = delete;

    void Dispose() override;

private:
    float m_oldTimeScale;
    bool m_isDisposed = false;
};

}  // namespace MyProject
