#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"

namespace Platform {

// How hard the machine is pressed for memory, in the levels phone systems report.
enum class MemoryUsage { Unknown = 0, Low = 1, Medium = 2, High = 3, Critical = 4 };

struct MemoryReading {
    int64_t processBytes = 0;    // resident memory of this process
    int64_t availableBytes = 0;  // what the system could still hand out
    int64_t totalBytes = 0;
};

// From the share of memory still available: half or more Low, a quarter Medium, a tenth High,
// less Critical; Unknown without a total.
MemoryUsage ClassifyMemoryUsage(const MemoryReading& reading);
// MemTotal and MemAvailable of /proc/meminfo text; nullopt when either is missing.
std::optional<MemoryReading> ParseMeminfo(const std::string& meminfo);
// This process and the system, now.
MemoryReading ReadMemory();

// Watches memory from the frame loop: raises memoryUsageChanged when the level moves, and the engine's
// low-memory notice each time it reaches Critical.
class MemoryMonitor final : public EngineSystem {
public:
    static MemoryMonitor& Get();

    Event<MemoryUsage> memoryUsageChanged;
    MemoryUsage Current() const { return m_current; }
    const MemoryReading& LastReading() const { return m_last; }

    // Frames between readings (at least 1; 60 by default).
    void SetInterval(int frames) { m_interval = frames < 1 ? 1 : frames; }
    // Where readings come from (tests); empty restores ReadMemory.
    void SetReader(std::function<MemoryReading()> reader) { m_reader = std::move(reader); }
    // Reads now and reports a change.
    void Sample();

    void OnPhase(FramePhase phase) override;

private:
    std::function<MemoryReading()> m_reader;
    MemoryUsage m_current = MemoryUsage::Unknown;
    MemoryReading m_last;
    int m_interval = 60;
    int m_frames = 0;
};

}  // namespace Platform
