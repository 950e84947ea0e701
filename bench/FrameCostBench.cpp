// CPU per frame over all threads (the software rasteriser's included) at 1920x1080 headless: the
// title, run as the program (its idle animation redraws only what moves), and the heaviest dialog, drawn
// in full (as after the window was uncovered), drawn in full while its window moves over its fade (as
// while it opens) and as shipped; what the paced frame loop costs on that dialog once it is still; and,
// when there is a display, the title's share of a core in a 1280x720 window and its CPU and the X
// server's for each frame in a window.
// Targets: under 6 ms a frame on the software renderer; at most 10 % of a core in a 1280x720 window.
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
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

// Starts the program with its output thrown away and no sound device; 0 when it cannot start.
pid_t Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// Process CPU seconds of one run of the program (user and system, every thread); -1 when it failed.
double RunCpuSeconds(std::vector<std::string> args) {
    const pid_t pid = Spawn(std::move(args));
    if (pid <= 0) return -1;
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Process CPU seconds of one headless run of the program for that many frames.
double ProgramCpuSeconds(int frames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return RunCpuSeconds({MYPROJECT_APP_PATH, "--headless", "--frames", std::to_string(frames), "--width", "1920", "--height", "1080"});
}

// The start-up and the splash (about 200 frames) fall out of the difference of two runs.
constexpr int kShortRun = 400, kLongRun = 700;

// The title moves every frame.
void BM_TitleFrame(benchmark::State& state) {
    double perFrame = 0;
    for (auto _ : state) {
        const double a = ProgramCpuSeconds(kShortRun), b = ProgramCpuSeconds(kLongRun);
        if (a < 0 || b < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        perFrame = (b - a) / (kLongRun - kShortRun);
        state.SetIterationTime(perFrame);
    }
    state.counters["cpu_ms_per_frame"] = perFrame * 1e3;
}

// Seconds of CPU the process has used so far, from /proc (user and system, every thread).
double ChildCpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    // Fields after the command name, which sits in parentheses and may hold spaces.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The program in a 1280x720 window on the display (run the benchmarks under
// xvfb-run -s "-screen 0 1280x720x24"): its share of one core over 20 s of the title's idle animation,
// after 8 s for the start and the splash.
void BM_TitleWindowIdle(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        unsetenv("SDL_VIDEODRIVER");
        const pid_t pid = Spawn({MYPROJECT_APP_PATH});
        if (pid <= 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const double cpu0 = ChildCpuSeconds(pid);
        const auto wall0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(20));
        const double cpu1 = ChildCpuSeconds(pid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (cpu0 < 0 || cpu1 < 0) {
            state.SkipWithError("the program ended early");
            return;
        }
        share = (cpu1 - cpu0) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["core_percent"] = share * 100;
}

// The X server of $DISPLAY (an Xvfb or Xorg process given that display as an argument); 0 when none is
// found on this machine.
pid_t XServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') return 0;
    const std::string name(display, std::strcspn(display, "."));
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream file(entry.path() / "cmdline");
        std::string arg;
        std::vector<std::string> args;
        while (std::getline(file, arg, '\0')) args.push_back(arg);
        if (args.empty()) continue;
        const std::string program = std::filesystem::path(args[0]).filename().string();
        if (program != "Xvfb" && program != "Xorg") continue;
        for (size_t i = 1; i < args.size(); ++i)
            if (args[i] == name) return static_cast<pid_t>(std::stol(pid));
    }
    return 0;
}

// The title in a window of the benchmark's size, paced at 60 frames a second, presenting to an X server
// on this machine: the app's CPU and the server's for each frame. Run on an Xvfb whose screen holds
// the window (`Xvfb :N -screen 0 2048x1280x24`, DISPLAY=:N). Targets at 1280x720: the server at most
// 1 ms a frame, the app at most 10 % of a core.
void BM_TitleWindowFrame(benchmark::State& state) {
    const pid_t server = XServerPid();
    if (!server) {
        state.SkipWithError("no X server of $DISPLAY on this machine (run under Xvfb)");
        return;
    }
    const std::string width = std::to_string(state.range(0)), height = std::to_string(state.range(1));
    unsetenv("SDL_VIDEODRIVER");
    // The app's and the server's CPU over one windowed run of that many frames.
    auto run = [&](int frames, double& app, double& x) {
        const double x0 = ChildCpuSeconds(server);
        app = RunCpuSeconds({MYPROJECT_APP_PATH, "--frames", std::to_string(frames), "--width", width, "--height", height});
        x = ChildCpuSeconds(server) - x0;
        return app >= 0 && x0 >= 0;
    };
    double app = 0, x = 0;
    for (auto _ : state) {
        double appShort = 0, xShort = 0, appLong = 0, xLong = 0;
        if (!run(kShortRun, appShort, xShort) || !run(kLongRun, appLong, xLong)) {
            state.SkipWithError("the program did not run in a window");
            return;
        }
        app = (appLong - appShort) / (kLongRun - kShortRun);
        x = (xLong - xShort) / (kLongRun - kShortRun);
        state.SetIterationTime(app);
    }
    state.counters["app_ms_per_frame"] = app * 1e3;
    state.counters["server_ms_per_frame"] = x * 1e3;
    state.counters["app_core_percent"] = app * 60 * 100;
}

enum class Redraw { AsShipped, Full, FullMoving };

void SealDialogFrames(benchmark::State& state, Redraw redraw) {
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
        // The dialog's window moves over its fade, which holds still (as when the fade has come in first).
        Platform::Node* panel = seal.dialog->GetNode()->Find("Window");
        if (!panel) {
            state.SkipWithError("the dialog has no window");
            return;
        }
        const glm::vec3 at = panel->LocalPosition();
        int frame = 0;
        auto step = [&] {
            // A unit either way: every item of the window changes, nothing beneath it does.
            if (redraw == Redraw::FullMoving) panel->SetLocalPosition(at + glm::vec3(static_cast<float>(++frame % 2), 0, 0));
            if (redraw != Redraw::AsShipped) render.Invalidate();
            screen.Step();
        };
        // The first frames of a kind compile the rasteriser's shader variants; the timing starts after them.
        for (int i = 0; i < 5; ++i) step();
        for (auto _ : state) step();
        state.counters["still_items"] = render.LastFrame().stillItems;
        state.counters["draw_calls"] = render.LastFrame().drawCalls;
        state.counters["redrawn_pixels"] = static_cast<double>(render.LastFrame().pixels);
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

void BM_SealDialogFrameDrawnInFull(benchmark::State& state) { SealDialogFrames(state, Redraw::Full); }
void BM_SealDialogFrameDrawnInFullMoving(benchmark::State& state) { SealDialogFrames(state, Redraw::FullMoving); }
void BM_SealDialogFrameAsShipped(benchmark::State& state) { SealDialogFrames(state, Redraw::AsShipped); }

}  // namespace

BENCHMARK(BM_TitleFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// Process CPU time: the rasteriser's threads count.
BENCHMARK(BM_SealDialogFrameDrawnInFull)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealDialogFrameDrawnInFullMoving)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealDialogFrameAsShipped)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillDialogIdle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleWindowIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleWindowFrame)->Args({1280, 720})->Args({1920, 1080})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
