// The app's start-up, run as the program: `myproject --headless --quit-when-ready` with an empty data
// folder (a first start) prints the milliseconds from the process start to the first drawn frame, to the
// end of the splash's loading (account, children, bundle index) and of its animation, and to the title
// taking taps, and its peak memory. Targets on the development machine, headless: first frame under
// 200 ms, the splash's loading done before its animation ends, peak memory under 110 MiB.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <benchmark/benchmark.h>

namespace {

// The figures of one run ("name_ms=123 … peak_memory_mib=80.5"); empty when the run failed.
std::map<std::string, double> RunOnce() {
    char folder[] = "/tmp/myproject-startup-XXXXXX";
    if (!mkdtemp(folder)) return {};
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MYPROJECT_DATA_DIR=") + folder + " " +
                                MYPROJECT_APP_PATH + " --headless --quit-when-ready 2>/dev/null";
    std::map<std::string, double> figures;
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, out)) {
            const std::string text(line);
            const auto at = text.find("start-up ");
            if (at == std::string::npos) continue;
            std::istringstream items(text.substr(at + 9));
            std::string item;
            while (items >> item) {
                const auto eq = item.find('=');
                if (eq != std::string::npos) figures[item.substr(0, eq)] = std::atof(item.c_str() + eq + 1);
            }
        }
        if (pclose(out) != 0) figures.clear();
    }
    std::filesystem::remove_all(folder);
    return figures;
}

void BM_StartUpToTitle(benchmark::State& state) {
    std::map<std::string, double> figures;
    for (auto _ : state) {
        figures = RunOnce();
        if (!figures.count("ready_ms")) {
            state.SkipWithError("the program did not reach the title");
            return;
        }
        state.SetIterationTime(figures["ready_ms"] / 1e3);
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

}  // namespace

BENCHMARK(BM_StartUpToTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
