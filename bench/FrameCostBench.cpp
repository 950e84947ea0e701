// CPU per frame over all threads (the software rasteriser's included) at 1920x1080 headless: the
// welcome screen, run as the program, and the heaviest dialog, drawn in full and as shipped.
// Target: under 6 ms a frame on the software renderer.
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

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
        struct Item final : MyProject::IHasSealId {
            explicit Item(int n) : n(n) {}
            int Number() const override { return n; }
            int SealId() const override { return n <= 3 ? n + 4 : 0; }
            bool CanAffix() const override { return false; }
            int n;
        };
        std::vector<Item> items;
        for (int i = 1; i <= 10; ++i) items.emplace_back(i);
        std::vector<const MyProject::IHasSealId*> datas;
        for (const Item& i : items) datas.push_back(&i);
        std::vector<const MyProject::SealMaster*> seals;
        for (int id = 1; id <= 22; ++id) seals.push_back(MyProject::SealMasterTable::FindBySealIdCanBeNull(id));
        MyProject::SealSelectDialog::OnPlayVoiceAsync = nullptr;
        auto* dialog = screen.Instantiate("UI/SealSelect/SealSelectDialog")->GetComponent<MyProject::SealSelectDialog>();
        auto task = dialog->OpenSelectSealDialogAsync(true, 4, datas, seals, 5, nullptr, true);
        screen.Settle();
        auto& render = screen.engine->GetSystem<Platform::RenderSystem>();
        for (auto _ : state) {
            if (fullRedraw) render.Invalidate();
            screen.Step();
        }
        state.counters["draw_calls"] = render.LastFrame().drawCalls;
        dialog->CompleteClose();
        dialog->Dispose();
    }
}

void BM_SealDialogFrameDrawnInFull(benchmark::State& state) { SealDialogFrames(state, true); }
void BM_SealDialogFrameAsShipped(benchmark::State& state) { SealDialogFrames(state, false); }

}  // namespace

BENCHMARK(BM_WelcomeScreenFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// Process CPU time: the rasteriser's threads count.
BENCHMARK(BM_SealDialogFrameDrawnInFull)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealDialogFrameAsShipped)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
