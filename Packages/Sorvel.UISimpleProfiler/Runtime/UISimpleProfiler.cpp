#include "Packages/Sorvel.UISimpleProfiler/Runtime/UISimpleProfiler.h"
#include <cstdint>
#include <string>
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/MemoryMonitor.h"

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

// The four memory figures are the process's and the machine's: the app's resident memory, the memory
// the machine has in use, what it still has available, and its total.
void UISimpleProfiler::Refresh() {
    const Platform::MemoryReading memory = Platform::ReadMemory();
    // Truncated, past the float noise of 1 / (1 / 60) = 59.99999.
    Write(m_fpsTextUI, std::to_string(static_cast<int>(m_fPSCounter.Fps() + 1e-3f)));
    Write(m_gcTextUI, NO_COLLECTION_COUNT);
    Write(m_monoUsedTextUI, Mebibytes(memory.processBytes));
    Write(m_monoTotalTextUI, Mebibytes(memory.totalBytes - memory.availableBytes));
    Write(m_unityUsedTextUI, Mebibytes(memory.availableBytes));
    Write(m_unityTotalTextUI, Mebibytes(memory.totalBytes));
}

}  // namespace Sorvel::Internal
