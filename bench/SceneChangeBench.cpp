// Every menu work opened as a child opens it: the work card's action on work select, mission select up
// and whole, mission 1's button tapped, the work's first task on screen and played in; then the same
// works' first right answer to the second task. Headless on the fixed clock, every frame timed and paced
// to at least one refresh (1/60 s) as on a device, so a phase's time is the sum over its frames of the
// longer of the frame's time and a refresh. Split per scene change:
//   fade      frames while the cover moves (the design's fade-out and fade-in, 0.3 s each)
//   load      the frame the new scene was built in
//   build     the other frames the screen stays covered (the new scene's start, reads on workers)
//   entrance  from the fade's end until the screen is whole: mission select's buttons all in, the
//             task played in; the design's own steps, so only what its frames take beyond a refresh
//             each is left
//   left      all of it less the design's fades and entrance: what is neither a fade nor a wait of the design
// A task change is split by the host's steps: the work's own feedback up to the answer, the star, the
// old task out, the set-up of the next one (no wait of the design: all of it is left), the cover lifting
// and the work's after-play-in; every step but the set-up counts a refresh a frame as the design's.
// Target: left at most 150 ms for every work and every task change. MYPROJECT_BENCH_WORKS=<n> opens only
// the first n works, MYPROJECT_BENCH_WORK_IDS=<id>,<id>... only those of the menu's works,
// MYPROJECT_BENCH_WORK_STRIDE=<k> every k-th of them.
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
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/UI/CanvasGroup.h"
#include "bench/BenchResources.h"

namespace {

using namespace MyProject;
using Clock = std::chrono::steady_clock;

constexpr double kRefreshMs = 1000.0 / 60.0;
constexpr double kDesignFadesMs = 2 * 300.0;
constexpr int kMaxFrames = 20000;

struct Split {
    double fade = 0, load = 0, build = 0, first = 0, entrance = 0;
    int frames = 0, buildFrames = 0, entranceFrames = 0;
    // Pictures shown in the second after the fade that were not there when it ended.
    std::vector<std::string> late;
    TestSupport::ShownPictures atEnd;
    // A second on from a moment after the fade's end.
    void NoteLate(Platform::Engine& engine) {
        engine.Step(60);
        late = atEnd.CameLaterIn(TestSupport::ShownPictures::Of(engine));
    }
    bool ok = false;
    double Total() const { return fade + load + build + first + entrance; }
    // The design's own time: its two fades and the entrance's frames at a refresh each.
    double Design() const { return kDesignFadesMs + entranceFrames * kRefreshMs; }
    double Left() const { return Total() - Design(); }
};

// One frame stepped and paced as a device paces its frames, so that workers get the time a frame gives
// them there; its time, at least a refresh.
double PacedStep(Platform::Engine& engine) {
    const auto start = Clock::now();
    engine.Step();
    const double cpu = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int>(kRefreshMs * 1000)));
    return std::max(kRefreshMs, cpu);
}

// Steps one frame at a time from an action until the fade-in after the scene change has ended and the
// new screen is whole, filing each frame by what the cover did in it. built tells when the new scene is
// there, whole when its entrance has ended.
Split TimeSceneChange(Platform::Engine& engine, const std::function<bool()>& built, const std::function<bool()>& whole) {
    Split split;
    bool covered = false, wasBuilt = false, revealed = false;
    for (; split.frames < kMaxFrames; ++split.frames) {
        const bool playingBefore = Fade::IsPlaying();
        const double ms = PacedStep(engine);
        const bool nowBuilt = built();
        if (revealed) {
            split.entrance += ms;
            ++split.entranceFrames;
            if (whole()) {
                split.ok = true;
                return split;
            }
            continue;
        }
        if (Fade::IsFadeOut()) covered = true;
        if (nowBuilt && !wasBuilt) split.load += ms;
        else if (playingBefore || Fade::IsPlaying()) split.fade += ms;
        else if (covered && !Fade::IsFadeOut() && nowBuilt) {
            split.first += ms;
            split.atEnd = TestSupport::ShownPictures::Of(engine);
            revealed = true;
            if (whole()) {
                split.ok = true;
                return split;
            }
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

// Mission select is whole once its entry sequence has run and its last button has come in.
bool MissionSelectIsWhole() {
    MissionSelectScene* scene = MissionSelectTest::FindMissionSelect();
    if (!scene || !scene->IsStarted()) return false;
    const auto buttons = scene->ButtonArray()->Buttons();
    if (buttons.empty()) return true;
    const Platform::CanvasGroup* group = buttons.back()->GetNode()->GetComponentInChildren<Platform::CanvasGroup>(true);
    return !group || group->alpha() >= 1.0f;
}

bool HostStarted(const std::string& host) {
    Platform::Node* node = Platform::UITestInput::Find(host);
    const IScene* scene = node && !node->IsDestroyQueued() ? node->GetComponent<IScene>() : nullptr;
    return scene && scene->IsInitialized() && !TapBlocker::IsBlock();
}

int WorkStride() {
    const char* text = std::getenv("MYPROJECT_BENCH_WORK_STRIDE");
    return text ? std::max(1, std::atoi(text)) : 1;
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
    std::printf("  %-22s fade %6.0f  load %5.0f  build %6.0f (%4d frames)  first %4.0f  entrance %5.0f (%3d frames)  design %5.0f  left %6.0f ms  late pictures %zu\n",
                title, s.fade, s.load, s.build, s.buildFrames, s.first, s.entrance, s.entranceFrames, s.Design(), s.Left(), s.late.size());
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
                int seen = 0;
                for (const WorkData* work : child->WorkDatas())
                    if (chosen.empty() || std::find(chosen.begin(), chosen.end(), work->WorkId().Value()) != chosen.end())
                        if (seen++ % WorkStride() == 0) workIds.push_back(work->WorkId().Value());
                continue;
            }
            Row row{workIds[k], {}, {}};
            // What the work card's button does.
            WorkGridScreen::OpenMissionSelectAsync(select, child, WorkId(workIds[k]), std::string(), nullptr).Forget();
            row.toMissionSelect = TimeSceneChange(
                engine, [] { return MissionSelectTest::FindMissionSelect() != nullptr; }, [] { return MissionSelectIsWhole(); });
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
            row.toFirstTask = TimeSceneChange(
                engine,
                [&] {
                    Platform::Node* node = Platform::UITestInput::Find(host);
                    return node && !node->IsDestroyQueued();
                },
                // The host's start routine ends once the first task has played in and its after-play-in is over.
                [&] { return HostStarted(host); });
            if (!row.toFirstTask.ok) {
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
    std::printf("\n%zu works opened, %zu failed; slowest ten by what is left beyond the design's fades and entrances (target 150 ms):\n", rows.size(),
                failed.size());
    for (size_t i = 0; i < rows.size() && i < 10; ++i) {
        std::printf("%s\n", rows[i].work.c_str());
        Print("card -> mission select", rows[i].toMissionSelect);
        Print("mission 1 -> task 1", rows[i].toFirstTask);
    }
    std::printf("every work: design's own time and what is left beyond it (ms)\n");
    for (const Row& r : rows)
        std::printf("  %-36s card -> mission select design %5.0f left %5.0f   mission 1 -> task 1 design %5.0f left %5.0f\n", r.work.c_str(),
                    r.toMissionSelect.Design(), r.toMissionSelect.Left(), r.toFirstTask.Design(), r.toFirstTask.Left());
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

// The host's steps of a task change, in their order.
enum class Step { Feedback, Star, Out, SetUp, In, AfterPlayIn, Count };
constexpr const char* kStepNames[] = {"feedback", "star", "out", "set-up", "in", "after-play-in"};

struct TaskChange {
    std::string work;
    double ms[static_cast<int>(Step::Count)] = {};
    int frames[static_cast<int>(Step::Count)] = {};
    double Total() const {
        double t = 0;
        for (double m : ms) t += m;
        return t;
    }
    // Every step but the set-up is the design's (the work's feedback and after-play-in, the host's star,
    // exit and entrance): a refresh a frame.
    double Design() const {
        double t = 0;
        for (int k = 0; k < static_cast<int>(Step::Count); ++k)
            if (k != static_cast<int>(Step::SetUp)) t += frames[k] * kRefreshMs;
        return t;
    }
    double Left() const { return Total() - Design(); }
};

bool Holds(const char* suffix) {
    const std::string_view end(suffix);
    for (const ITapBlocker* blocker : TapBlocker::Blockers()) {
        const std::string& name = blocker->Name();
        if (name.size() >= end.size() && std::string_view(name).substr(name.size() - end.size()) == end) return true;
    }
    return false;
}

// The first right answer of mission 1 of every playable work, timed from the answer to the second task
// on screen, played in and taking touches.
void BM_EveryWorkTaskChanged(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    TestSupport::TempFolder stores{"myproject-bench-task-change"};
    const std::vector<PlayableWork>& works = PlayableWorks();
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents(), stores.Path(), Bench::ShippedResources());
    Platform::Engine& engine = player.Engine();
    std::vector<TaskChange> rows;
    std::vector<std::string> failed;
    const std::vector<std::string> chosen = ChosenWorks();
    for (auto _ : state) {
        int seen = 0;
        for (size_t i = 0; i < works.size() && static_cast<int>(rows.size() + failed.size()) < WorkLimit(); ++i) {
            const PlayableWork& work = works[i];
            if (!work.finder) continue;
            if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), work.workId) == chosen.end()) continue;
            if (seen++ % WorkStride()) continue;
            WorkPlayerSupport::PlayOptions options;
            options.sceneName = work.sceneName;
            if (!player.Open(WorkId(work.workId), MissionNumber(1), options)) {
                failed.push_back(work.workId + " (open): " + player.Failure());
                continue;
            }
            const WorkPlayerSupport::AnswerFinder finder = work.finder();
            Platform::Node* root = player.TaskRoot();
            bool playedIn = false;
            const auto subscription = Sorvel::MessageBroker::Add<AfterPlayInSignal>([&](const AfterPlayInSignal&) { playedIn = true; });
            // A gesture's own frames go before the clock starts; a tap lands in the first timed frame.
            bool answered = false;
            if (finder.answer) answered = finder.answer(player, root, true);
            else if (Platform::Node* right = finder.right ? finder.right(root) : nullptr) {
                Platform::UITestInput::Tap(right);
                answered = true;
            }
            if (!answered) {
                subscription->Dispose();
                failed.push_back(work.workId + " (no right answer)");
                continue;
            }
            TaskChange row{work.workId};
            int step = static_cast<int>(Step::Feedback);
            bool done = false;
            for (int frame = 0; frame < kMaxFrames && !done; ++frame) {
                const double ms = PacedStep(engine);
                if (Holds("SetupTaskAsync")) step = std::max(step, static_cast<int>(Step::SetUp));
                else if (step == static_cast<int>(Step::SetUp)) step = static_cast<int>(Step::In);
                if (Holds("WorkSceneHost.Answer")) step = std::max(step, static_cast<int>(Step::Star));
                else if (step == static_cast<int>(Step::Star)) step = static_cast<int>(Step::Out);
                if (playedIn) step = std::max(step, static_cast<int>(Step::AfterPlayIn));
                row.ms[step] += ms;
                ++row.frames[step];
                done = player.IsTaskReady(2) && player.TaskRoot() != root;
            }
            subscription->Dispose();
            if (!done) {
                failed.push_back(work.workId + " (second task did not come)");
                continue;
            }
            rows.push_back(row);
        }
    }
    for (const std::string& f : failed) std::printf("no task change: %s\n", f.c_str());
    if (rows.empty()) {
        state.SkipWithError("no task changed");
        return;
    }
    std::sort(rows.begin(), rows.end(), [](const TaskChange& a, const TaskChange& b) { return a.Left() > b.Left(); });
    std::printf("\n%zu task changes, %zu failed; every work's design time and what is left beyond it, slowest first (target 150 ms):\n", rows.size(),
                failed.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const TaskChange& r = rows[i];
        std::printf("  %-36s total %5.0f  design %5.0f  left %5.0f ms", r.work.c_str(), r.Total(), r.Design(), r.Left());
        if (i < 10)
            for (int k = 0; k < static_cast<int>(Step::Count); ++k) std::printf("  %s %.0f (%d)", kStepNames[k], r.ms[k], r.frames[k]);
        std::printf("\n");
    }
    std::vector<double> left;
    for (const TaskChange& r : rows) left.push_back(r.Left());
    std::nth_element(left.begin(), left.begin() + left.size() / 2, left.end());
    state.counters["works"] = static_cast<double>(rows.size());
    state.counters["failed"] = static_cast<double>(failed.size());
    state.counters["worst_left_ms"] = rows.front().Left();
    state.counters["median_left_ms"] = left[left.size() / 2];
    state.counters["over_150ms"] = static_cast<double>(std::count_if(rows.begin(), rows.end(), [](const TaskChange& r) { return r.Left() > 150.0; }));
}
BENCHMARK(BM_EveryWorkTaskChanged)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
