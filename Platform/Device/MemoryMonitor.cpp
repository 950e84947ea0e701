/*
 * Turns the kernel's memory figures into a pressure level and reports when that level moves.
 * OnPhase counts finished frames and calls Sample on every m_interval-th one; Sample reads,
 * classifies and compares with m_current. Listeners therefore hear transitions, not readings:
 * staying at Critical raises nothing more until the level has left it and come back.
 */
#include "Platform/Device/MemoryMonitor.h"

#include <fstream>
#include <sstream>
#include "Platform/Device/SystemInfo.h"

namespace Platform {

MemoryUsage ClassifyMemoryUsage(const MemoryReading& r) {
    // Checked before the division: a failed read arrives here with a total of 0.
    if (r.totalBytes <= 0 || r.availableBytes < 0) return MemoryUsage::Unknown;
    double share = static_cast<double>(r.availableBytes) / static_cast<double>(r.totalBytes);
    // With 2 GiB available of 16 the share is 0.125, under 0.25 but not under 0.10, so High.
    if (share >= 0.5) return MemoryUsage::Low;
    if (share >= 0.25) return MemoryUsage::Medium;
    if (share >= 0.10) return MemoryUsage::High;
    return MemoryUsage::Critical;
}

std::optional<MemoryReading> ParseMeminfo(const std::string& meminfo) {
    std::istringstream in(meminfo);
    std::string line;
    std::optional<int64_t> total, available;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        long long kb = 0;
        // A line without a number in second place is skipped; the unit after the number is not
        // read.
        if (!(fields >> name >> kb)) continue;
        if (name == "MemTotal:") total = kb * 1024;
        else if (name == "MemAvailable:") available = kb * 1024;
    }
    if (!total || !available) return std::nullopt;
    MemoryReading r;
    r.totalBytes = *total;
    r.availableBytes = *available;
    return r;
}

MemoryReading ReadMemory() {
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    // An unreadable file gives empty text and so zeros, which classify as Unknown.
    MemoryReading r = ParseMeminfo(text.str()).value_or(MemoryReading{});
    r.processBytes = SystemInfo::ProcessMemoryBytes();
    return r;
}

MemoryMonitor& MemoryMonitor::Get() { return Engine::Current().GetSystem<MemoryMonitor>(); }

void MemoryMonitor::Sample() {
    m_last = m_reader ? m_reader() : ReadMemory();
    MemoryUsage level = ClassifyMemoryUsage(m_last);
    if (level == m_current) return;
    // Set before the event, so a listener that calls Current() sees the new level.
    m_current = level;
    memoryUsageChanged.Invoke(level);
    if (level == MemoryUsage::Critical) {
        if (Engine* e = Engine::CurrentOrNull()) e->NotifyLowMemory();
    }
}

void MemoryMonitor::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    if (++m_frames < m_interval) return;
    m_frames = 0;
    Sample();
}

}  // namespace Platform
