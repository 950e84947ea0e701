#include "Platform/App/StartupMarks.h"
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

struct Marks final : EngineSystem {
    std::vector<std::pair<std::string, double>> marks;
};

Marks* Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<Marks>() : nullptr;
}

// Seconds since boot at which this process started (field 22 of /proc/self/stat, in clock ticks).
std::optional<double> ProcessStartSinceBoot() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and brackets: the fields after it start behind the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(text.substr(close + 1));
    std::string field;
    // Field 3 (state) is the first after the name; start time is field 22.
    for (int i = 3; i < 22; ++i) rest >> field;
    unsigned long long ticks = 0;
    if (!(rest >> ticks)) return std::nullopt;
    const long hz = sysconf(_SC_CLK_TCK);
    if (hz <= 0) return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(hz);
}

}  // namespace

void StartupMarks::Mark(const std::string& name) {
    Marks* marks = Current();
    if (!marks) return;
    for (const auto& [n, ms] : marks->marks)
        if (n == name) return;
    marks->marks.emplace_back(name, MillisecondsSinceProcessStart());
}

std::optional<double> StartupMarks::Get(const std::string& name) {
    if (Marks* marks = Current())
        for (const auto& [n, ms] : marks->marks)
            if (n == name) return ms;
    return std::nullopt;
}

std::vector<std::pair<std::string, double>> StartupMarks::All() {
    Marks* marks = Current();
    return marks ? marks->marks : std::vector<std::pair<std::string, double>>{};
}

double StartupMarks::MillisecondsSinceProcessStart() {
    // Read once: the start does not move, and the file read is not free.
    static const std::optional<double> start = ProcessStartSinceBoot();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return start ? (nowSeconds - *start) * 1000.0 : 0.0;
}

double StartupMarks::PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double StartupMarks::AnonymousMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        std::getline(status, key);
    }
    return 0.0;
}

std::string StartupMarks::Report() {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(0);
    for (const auto& [name, ms] : All()) out << name << "_ms=" << ms << ' ';
    out.precision(1);
    out << "peak_memory_mib=" << PeakMemoryMiB() << " anonymous_memory_mib=" << AnonymousMemoryMiB();
    return out.str();
}

}  // namespace Platform
