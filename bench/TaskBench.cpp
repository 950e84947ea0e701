// Frame-loop cost of many waiting coroutines and of many idle components.
#include <chrono>
#include <benchmark/benchmark.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;

namespace {

Task<> WaitOneFrame(int& resumed) {
    co_await NextFrame();
    ++resumed;
}

Task<> AwaitGate(Task<> gate, int& resumed) {
    co_await gate;
    ++resumed;
}

struct Idle : Component {};

// One Step that resumes `range(0)` coroutines, each waiting on NextFrame; only the Step is timed.
void BM_StepResumingNextFrameWaits(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    int resumed = 0;
    for (auto _ : state) {
        resumed = 0;
        for (int i = 0; i < count; ++i) WaitOneFrame(resumed).Forget();
        auto begin = std::chrono::steady_clock::now();
        engine.Step();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (resumed != count) state.SkipWithError("not every coroutine resumed in the step");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepResumingNextFrameWaits)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Completing one source that `range(0)` coroutines wait on; only TrySetResult is timed.
void BM_CompletionSourceResumingWaiters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    int resumed = 0;
    for (auto _ : state) {
        resumed = 0;
        TaskCompletionSource<> gate;
        for (int i = 0; i < count; ++i) AwaitGate(gate.GetTask(), resumed).Forget();
        auto begin = std::chrono::steady_clock::now();
        gate.TrySetResult();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (resumed != count) state.SkipWithError("not every waiter resumed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CompletionSourceResumingWaiters)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame over `range(0)` components that override no per-frame hook: they should cost nothing.
void BM_StepWithIdleComponents(benchmark::State& state) {
    Engine engine;
    Node* root = Node::Create("root");
    for (int i = 0; i < state.range(0); ++i) root->AddComponent<Idle>();
    engine.Step();  // the first frame sorts them out of the call lists
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_StepWithIdleComponents)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
