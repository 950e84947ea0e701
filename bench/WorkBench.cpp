// The work host with the test work of the work tests: one task set up (template instantiated and the
// controller's SetupAsync) and a whole five-task mission played headless on the fixed clock, from the
// scene load to the return to mission select, and the mission after it. Targets: under 5 ms a task, under 1 s of CPU a mission.
#include <filesystem>
#include <memory>
#include <benchmark/benchmark.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "bench/BenchResources.h"

namespace {

using namespace MyProject;

void BM_WorkTaskSetUp(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    // A real host for the controller to set its title on: the test work opened on the mixed host.
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents(), {}, Bench::ShippedResources());
    if (!player.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1))) {
        state.SkipWithError(("the work did not open: " + player.Failure()).c_str());
        return;
    }
    Platform::Node* hostNode = Platform::UITestInput::Find("WorkMixScene");
    IWorkMixScene* host = hostNode ? hostNode->GetComponent<IWorkMixScene>() : nullptr;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/TestChoiceWork");
    if (!host || !asset) {
        state.SkipWithError("no host or no test work template");
        return;
    }
    int task = 0;
    for (auto _ : state) {
        Platform::Node* node = Platform::Instantiate(asset->Get());
        auto* controller = node->GetComponent<IWorkMixPatternBase>();
        const WorkMixPatternSetupData setup(host, WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), 11 + task % 5, 1 + task % 5, false, false);
        controller->SetupAsync(setup).GetResult();
        state.PauseTiming();
        Platform::DestroyImmediate(node);
        ++task;
        state.ResumeTiming();
    }
    Platform::Log::SetEcho(true);
}
BENCHMARK(BM_WorkTaskSetUp)->Unit(benchmark::kMillisecond);

// Times the mission numbered `missions` on a new player, after the ones before it played untimed.
void PlayMissions(benchmark::State& state, int missions) {
    Platform::Log::SetEcho(false);
    // Frames the mission took: the fixed clock steps on while a worker reads, so on a loaded machine the
    // main thread spends part of its time stepping frames that wait for the worker.
    double frames = 0;
    for (auto _ : state) {
        // The player's own set-up (its resource folder of links, the rewritten tables, the store) and its
        // clean-up are the test harness, not the mission: they are left out of the figure.
        state.PauseTiming();
        auto player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents(), std::filesystem::path(), Bench::ShippedResources());
        WorkPlayerSupport::PlayResult result;
        for (int mission = 1; mission < missions && result.failure.empty(); ++mission)
            result = player->Play(WorkId(TestWork::TEST_WORK_ID), MissionNumber(mission), TestWork::Finder(), {0, 1, 0, 0, 0});
        const int framesBefore = Platform::Time::frameCount();
        state.ResumeTiming();
        if (result.failure.empty())
            result = player->Play(WorkId(TestWork::TEST_WORK_ID), MissionNumber(missions), TestWork::Finder(), {0, 1, 0, 0, 0});
        state.PauseTiming();
        frames += Platform::Time::frameCount() - framesBefore;
        player.reset();
        state.ResumeTiming();
        if (!result.failure.empty() || result.missionSelectLoads != missions) {
            state.SkipWithError(("the mission did not play: " + result.failure).c_str());
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Platform::Log::SetEcho(true);
}

void BM_WorkMissionPlayed(benchmark::State& state) { PlayMissions(state, 1); }
// CPU time is the measure: the task templates are read by a worker on the wall clock.
BENCHMARK(BM_WorkMissionPlayed)->Unit(benchmark::kMillisecond)->Iterations(5);

// The child's next mission: the same engine, resources and store, after the first came back to mission
// select. What the app reads once (the bundle list, the player data, the work rows, the tables) is not
// in it; what a scene change lets go of is.
void BM_WorkSecondMissionPlayed(benchmark::State& state) { PlayMissions(state, 2); }
BENCHMARK(BM_WorkSecondMissionPlayed)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
