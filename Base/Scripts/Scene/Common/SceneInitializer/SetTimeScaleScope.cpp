/*
 * Reads the old time scale before overwriting it; the flag keeps the destructor from restoring it
 * again after an explicit Dispose.
 */
#include "Base/Scripts/Scene/Common/SceneInitializer/SetTimeScaleScope.h"
#include "Platform/Core/Time.h"

namespace MyProject {

SetTimeScaleScope::SetTimeScaleScope(float timeScale) : m_oldTimeScale(Platform::Time::timeScale()) {
    Platform::Time::SetTimeScale(timeScale);
}

void SetTimeScaleScope::Dispose() {
    if (m_isDisposed) return;
    m_isDisposed = true;
    Platform::Time::SetTimeScale(m_oldTimeScale);
}

}  // namespace MyProject
