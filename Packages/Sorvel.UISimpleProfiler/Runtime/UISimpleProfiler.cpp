#include "Packages/Sorvel.UISimpleProfiler/Runtime/UISimpleProfiler.h"
#include <cstdint>
#include <string>
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/SystemInfo.h"

namespace Sorvel::Internal {

PLATFORM_REGISTER_COMPONENT(UISimpleProfiler, UISimpleProfiler);

namespace {

// Whole mebibytes.
std::string Mebibytes(int64_t bytes) { return std::to_string((bytes >> 10) / 1024); }

void Write(const Platform::Ref<Platform::Text>& label, const std::string& text) {
    if (Platform::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void UISimpleProfiler::Update() {
    m_fPSCounter.Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    m_timer += Platform::Time::unscaledDeltaTime();
    if (m_timer < INTERVAL) return;
    // One period off a frame: after a long frame the labels catch up over the next frames.
    m_timer -= INTERVAL;
    Refresh();
}

// The runtime has no managed heap and no engine allocator of its own: the nearest figures are the C
// library's heap (in use, and what it holds from the system) and the process's memory (resident, and
// the address space it has mapped). Nor has it a garbage collector: no collection count.
void UISimpleProfiler::Refresh() {
    const Platform::SystemInfo::HeapMemory heap = Platform::SystemInfo::ReadHeapMemory();
    // Truncated, past the float noise of 1 / (1 / 60) = 59.99999.
    Write(m_fpsTextUI, std::to_string(static_cast<int>(m_fPSCounter.Fps() + 1e-3f)));
    Write(m_gcTextUI, NO_COLLECTION_COUNT);
    Write(m_monoUsedTextUI, Mebibytes(heap.inUse));
    Write(m_monoTotalTextUI, Mebibytes(heap.size));
    Write(m_unityUsedTextUI, Mebibytes(Platform::SystemInfo::ProcessMemoryBytes()));
    Write(m_unityTotalTextUI, Mebibytes(Platform::SystemInfo::ProcessReservedBytes()));
}

}  // namespace Sorvel::Internal
