#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// Named moments of the app's start-up, in milliseconds since the process started, kept by the running
// engine. The app marks what it reaches (READY: the first screen takes taps); `--quit-when-ready`
// prints them with the first drawn frame and the peak memory, and ends the run at READY.
class StartupMarks final {
public:
    StartupMarks() = delete;

    static constexpr const char* FIRST_FRAME = "first_frame";
    static constexpr const char* READY = "ready";

    // The first mark of a name counts; later ones are ignored. Nothing without a running engine.
    static void Mark(const std::string& name);
    static std::optional<double> Get(const std::string& name);
    // In the order they were reached.
    static std::vector<std::pair<std::string, double>> All();

    // Milliseconds from the process start (as the system records it) to now.
    static double MillisecondsSinceProcessStart();
    // The process's peak resident memory in MiB so far (shared libraries' pages included).
    static double PeakMemoryMiB();
    // The process's own (anonymous) resident memory now, in MiB: heap, stacks, buffers.
    static double AnonymousMemoryMiB();
    // "first_frame_ms=… ready_ms=… peak_memory_mib=… anonymous_memory_mib=…" of the running engine's marks.
    static std::string Report();
};

}  // namespace Platform
