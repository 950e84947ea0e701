// Every menu work opened as a child opens it: the work card's action on work select, mission select up,
// mission 1's button tapped, the work's first task on screen. Headless on the fixed clock, every frame
// timed and paced to at least one refresh (1/60 s) as on a device, so a phase's time is the sum over its
// frames of the longer of the frame's time and a refresh. Split per scene change:
//   fade     frames while the cover moves (the design's fade-out and fade-in, 0.3 s each)
//   load     the frame the new scene was built in
//   build    the other frames the screen stays covered (the new scene's start, reads on workers)
//   first    the first frame after the fade-in ended
//   left     all of it less the design's two fades: what is neither a fade nor a wait of the design
// Target: left at most 150 ms for every work. MYPROJECT_BENCH_WORKS=<n> opens only the first n works,
// MYPROJECT_BENCH_WORK_IDS=<id>,<id>... only those of the menu's works.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <benchmark/benchmark.h>
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShownPictures.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "bench/BenchResources.h"

namespace {

using namespace MyProject;
using Clock = std::chrono::steady_clock;

constexpr double kRefreshMs = 1000.0 / 60.0;
constexpr double kDesignFadesMs = 2 * 300.0;
constexpr int kMaxFrames = 20000;

struct Split {
    double fade = 0, load = 0, build = 0, first = 0;
    int frames = 0, buildFrames = 0;
    // Pictures shown in the second after the fade that were not there when it ended.
    std::vector<std::string> late;
    TestSupport::ShownPictures atEnd;
    // A second on from a moment after the fade's end.
    void NoteLate(Platform::Engine& engine) {
        engine.Step(60);
        late = atEnd.CameLaterIn(TestSupport::ShownPictures::Of(engine));
    }
    bool ok = false;
    double Total() const { return fade + load + build + first; }
    double Left() const { return Total() - kDesignFadesMs; }
};

// Steps one frame at a time from an action until the fade-in after the scene change has ended, filing
// each frame by what the cover did in it. built tells when the new scene is there.
Split TimeSceneChange(Platform::Engine& engine, const std::function<bool()>& built) {
    Split split;
    bool covered = false, wasBuilt = false;
    for (; split.frames < kMaxFrames; ++split.frames) {
        const bool playingBefore = Fade::IsPlaying();
        const auto start = Clock::now();
        engine.Step();
        const double cpu = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Paced as a device paces its frames, so that workers get the time a fade gives them there.
        std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int>(kRefreshMs * 1000)));
        const double ms = std::max(kRefreshMs, cpu);
        const bool nowBuilt = built();
        if (Fade::IsFadeOut()) covered = true;
        if (nowBuilt && !wasBuilt) split.load += ms;
        else if (playingBefore || Fade::IsPlaying()) split.fade += ms;
        else if (covered && !Fade::IsFadeOut() && nowBuilt) {
            split.first += ms;
            split.ok = true;
            split.atEnd = TestSupport::ShownPictures::Of(engine);
            return split;
        } else {
            split.build += ms;
            ++split.buildFrames;
        }
        wasBuilt = nowBuilt;
    }
    return split;
}

template <class T>
T* SceneOf(const char* name) {
    Platform::Node* node = Platform::UITestInput::Find(name);
    return node && !node->IsDestroyQueued() ? node->GetComponent<T>() : nullptr;
}

int WorkLimit() {
    const char* text = std::getenv("MYPROJECT_BENCH_WORKS");
    return text ? std::max(1, std::atoi(text)) : 1 << 30;
}

// The ids MYPROJECT_BENCH_WORK_IDS names; empty for every work.
std::vector<std::string> ChosenWorks() {
    std::vector<std::string> ids;
    const char* text = std::getenv("MYPROJECT_BENCH_WORK_IDS");
    for (std::string rest = text ? text : ""; !rest.empty();) {
        const size_t comma = rest.find(',');
        if (comma) ids.push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    return ids;
}

struct Row {
    std::string work;
    Split toMissionSelect, toFirstTask;
    double Left() const { return std::max(toMissionSelect.Left(), toFirstTask.Left()); }
};

void Print(const char* title, const Split& s) {
    std::printf("  %-22s fade %6.0f  load %5.0f  build %6.0f (%4d frames)  first %4.0f  left %6.0f ms  late pictures %zu\n", title, s.fade, s.load,
                s.build, s.buildFrames, s.first, s.Left(), s.late.size());
    for (size_t i = 0; i < s.late.size() && i < 3; ++i) std::printf("    late: %s\n", s.late[i].c_str());
}

void BM_EveryMenuWorkOpened(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    TestSupport::TempFolder stores{"myproject-bench-scene-change"};
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents(), stores.Path(), Bench::ShippedResources());
    TextTable::Install(TextTable::LoadFromResources());
    AppStartup::RunBeforeFirstScene();
    Platform::Engine& engine = player.Engine();
    for (const char* name : {"WorkSelectScene", "MissionSelectScene", "WorkMixScene", "WorkCanvasScene", "WorkOutsourcingScene",
                             "WorkCommonOutsourcingScene", "WorkCommonScene"})
        engine.Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name)](
                                           Platform::Scene& scene) {
            Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
            build(scene);
        });
    FacadeTest::AccountLayer& layer = player.Layer();
    layer.SignIn();
    UserDataTest::Done(layer.Manager().GetUser()->AddPlayer("はな", 4, 2, 0));

    std::vector<Row> rows;
    std::vector<std::string> failed;
    for (auto _ : state) {
        std::vector<std::string> workIds{""};
        for (size_t k = 0; k < workIds.size() && static_cast<int>(rows.size() + failed.size()) < WorkLimit(); ++k) {
            SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(nullptr, false, WorkId(workIds[k]), 0, nullptr, false));
            WorkSelectScene* select = nullptr;
            if (!engine.RunUntil([&] {
                    select = SceneOf<WorkSelectScene>("WorkSelectScene");
                    return select && select->IsInitialized() && !Fade::IsPlaying() && !TapBlocker::IsBlock();
                }, kMaxFrames)) {
                failed.push_back(workIds[k] + " (work select)");
                continue;
            }
            Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(true);
            engine.RunUntil([&] { return current.IsCompleted(); }, kMaxFrames);
            const std::shared_ptr<PlayerData> child = current.IsCompleted() ? current.GetResult() : nullptr;
            if (!child) {
                failed.push_back("no child");
                break;
            }
            if (k == 0) {
                workIds.clear();
                workIds.push_back("");
                const std::vector<std::string> chosen = ChosenWorks();
                for (const WorkData* work : child->WorkDatas())
                    if (chosen.empty() || std::find(chosen.begin(), chosen.end(), work->WorkId().Value()) != chosen.end())
                        workIds.push_back(work->WorkId().Value());
                continue;
            }
            Row row{workIds[k], {}, {}};
            // What the work card's button does.
            WorkGridScreen::OpenMissionSelectAsync(select, child, WorkId(workIds[k]), std::string(), nullptr).Forget();
            row.toMissionSelect = TimeSceneChange(engine, [] { return MissionSelectTest::FindMissionSelect() != nullptr; });
            if (!row.toMissionSelect.ok || !MissionSelectTest::RunUntilStarted(engine)) {
                failed.push_back(workIds[k] + " (mission select)");
                continue;
            }
            row.toMissionSelect.NoteLate(engine);
            const auto buttons = MissionSelectTest::FindMissionSelect()->ButtonArray()->Buttons();
            if (buttons.empty()) {
                failed.push_back(workIds[k] + " (no mission button)");
                continue;
            }
            const std::string host = MissionSelectTest::FindMissionSelect()->Work()->WorkSceneName();
            Platform::UITestInput::Tap(buttons[0]->Button()->GetNode());
            row.toFirstTask = TimeSceneChange(engine, [&] {
                Platform::Node* node = Platform::UITestInput::Find(host);
                return node && !node->IsDestroyQueued();
            });
            WorkPlayerSupport::PlayOptions attach;
            attach.sceneName = host;
            if (!row.toFirstTask.ok ||
                !player.Attach(WorkId(workIds[k]), MissionNumber(1), [] { return MissionSelectTest::FindMissionSelect() != nullptr; }, attach)) {
                failed.push_back(workIds[k] + " (first task)");
                continue;
            }
            row.toFirstTask.NoteLate(engine);
            rows.push_back(row);
        }
    }
    for (const std::string& f : failed) std::printf("did not open: %s\n", f.c_str());
    if (rows.empty()) {
        state.SkipWithError("no work opened");
        return;
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Left() > b.Left(); });
    std::printf("\n%zu works opened, %zu failed; slowest ten by what is left beyond the design's fades (target 150 ms):\n", rows.size(), failed.size());
    for (size_t i = 0; i < rows.size() && i < 10; ++i) {
        std::printf("%s\n", rows[i].work.c_str());
        Print("card -> mission select", rows[i].toMissionSelect);
        Print("mission 1 -> task 1", rows[i].toFirstTask);
    }
    auto median = [&](auto part) {
        std::vector<double> v;
        for (const Row& r : rows) v.push_back(part(r));
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["works"] = static_cast<double>(rows.size());
    state.counters["failed"] = static_cast<double>(failed.size());
    state.counters["worst_left_ms"] = rows.front().Left();
    state.counters["over_150ms"] = static_cast<double>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.Left() > 150.0; }));
    state.counters["median_select_left_ms"] = median([](const Row& r) { return r.toMissionSelect.Left(); });
    state.counters["median_task_left_ms"] = median([](const Row& r) { return r.toFirstTask.Left(); });
    state.counters["median_select_build_ms"] = median([](const Row& r) { return r.toMissionSelect.build; });
    state.counters["median_task_build_ms"] = median([](const Row& r) { return r.toFirstTask.build; });
}
BENCHMARK(BM_EveryMenuWorkOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
