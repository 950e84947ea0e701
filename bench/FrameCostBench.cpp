// CPU per frame over all threads (the software rasteriser's included) at 1920x1080 headless: the
// welcome screen, run as the program, and the heaviest dialog, drawn in full and as shipped; and what
// the paced frame loop costs on that dialog once it is still.
// Target: under 6 ms a frame on the software renderer.
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <fcntl.h>
#include <time.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/SealSelect/SealDialogTestSupport.h"

extern char** environ;

namespace {

// Process CPU seconds of one headless run of the program for that many frames.
double ProgramCpuSeconds(int frames) {
    std::vector<std::string> args{MYPROJECT_APP_PATH, "--headless", "--frames", std::to_string(frames), "--width", "1920",
                                  "--height", "1080"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The welcome screen moves every frame; the start-up cost falls out of the difference of two runs.
void BM_WelcomeScreenFrame(benchmark::State& state) {
    constexpr int kShort = 60, kLong = 360;
    double perFrame = 0;
    for (auto _ : state) {
        const double a = ProgramCpuSeconds(kShort), b = ProgramCpuSeconds(kLong);
        if (a < 0 || b < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        perFrame = (b - a) / (kLong - kShort);
        state.SetIterationTime(perFrame);
    }
    state.counters["cpu_ms_per_frame"] = perFrame * 1e3;
}

void SealDialogFrames(benchmark::State& state, bool fullRedraw) {
    Platform::WindowSettings settings;
    settings.headless = true;
    auto window = Platform::Window::Create(settings);
    {
        MyProject::DialogTest::DialogScreen screen(false);
        screen.engine = std::make_unique<Platform::Engine>();
        screen.Build();
        MyProject::DialogTest::OpenSealDialog seal(screen);
        screen.Settle();
        auto& render = screen.engine->GetSystem<Platform::RenderSystem>();
        for (auto _ : state) {
            if (fullRedraw) render.Invalidate();
            screen.Step();
        }
        state.counters["draw_calls"] = render.LastFrame().drawCalls;
    }
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// The frame loop of the app (paced, not a counted run) on the settled dialog: share of one core.
// Target: under 2 %.
void BM_StillDialogIdle(benchmark::State& state) {
    auto app = std::make_unique<Platform::Application>(Platform::ParseCommandLine(std::vector<std::string>{"--headless"}));
    {
        MyProject::DialogTest::DialogScreen screen(false);
        screen.Build();
        MyProject::DialogTest::OpenSealDialog seal(screen);
        for (int i = 0; i < 60; ++i) app->RunFrame();
        double share = 0;
        for (auto _ : state) {
            const double cpu0 = ProcessCpuSeconds();
            const auto wall0 = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - wall0 < std::chrono::seconds(3)) app->RunFrame();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            share = (ProcessCpuSeconds() - cpu0) / wall;
            state.SetIterationTime(wall);
        }
        state.counters["core_percent"] = share * 100;
        state.counters["idle_frames"] = app->IdleFrames();
    }
    app.reset();
}

void BM_SealDialogFrameDrawnInFull(benchmark::State& state) { SealDialogFrames(state, true); }
void BM_SealDialogFrameAsShipped(benchmark::State& state) { SealDialogFrames(state, false); }

}  // namespace

BENCHMARK(BM_WelcomeScreenFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// Process CPU time: the rasteriser's threads count.
BENCHMARK(BM_SealDialogFrameDrawnInFull)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealDialogFrameAsShipped)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillDialogIdle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
