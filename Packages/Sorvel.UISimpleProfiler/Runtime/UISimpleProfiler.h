#pragma once
#include "Packages/Sorvel.UISimpleProfiler/Runtime/FPSCounter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace Sorvel::Internal {

// A small on-screen profiler: the frame rate, the collection count and four memory figures (the heap in
// use and its size, the process's resident memory and its mapped address space), rewritten twice a
// second. It runs by itself once it is in a scene.
class UISimpleProfiler final : public Platform::Component {
public:
    static constexpr float INTERVAL = 0.5f;
    // This runtime has no garbage collector to count.
    static constexpr const char* NO_COLLECTION_COUNT = "\u2013";

    const FPSCounter& Counter() const { return m_fPSCounter; }

protected:
    void Update() override;

private:
    void Refresh();

    Platform::Ref<Platform::Text> m_fpsTextUI;
    Platform::Ref<Platform::Text> m_gcTextUI;
    Platform::Ref<Platform::Text> m_monoUsedTextUI;
    Platform::Ref<Platform::Text> m_monoTotalTextUI;
    Platform::Ref<Platform::Text> m_unityUsedTextUI;
    Platform::Ref<Platform::Text> m_unityTotalTextUI;
    FPSCounter m_fPSCounter;
    float m_timer = 0;

public:
    PLATFORM_FIELDS(UISimpleProfiler, m_fpsTextUI, m_gcTextUI, m_monoUsedTextUI, m_monoTotalTextUI, m_unityUsedTextUI, m_unityTotalTextUI)
};

}  // namespace Sorvel::Internal
