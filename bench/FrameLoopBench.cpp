// Cost of one frame of the engine loop with a busy scene: nodes, per-frame components and tweens.
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/Tweens.h"

namespace {

using namespace Platform;

// Stands in for game components that do a little work every frame.
class Ticker final : public Component {
public:
    void Update() override { m_sum += static_cast<float>(m_ticks++ & 7); }
    float Sum() const { return m_sum; }

private:
    int m_ticks = 0;
    float m_sum = 0;
};

struct BenchScene {
    std::vector<Node*> nodes;
    std::vector<Ticker*> tickers;
};

BenchScene Build(int nodeCount, int tickerCount, int tweenCount) {
    BenchScene s;
    TweenManager::Get().SetCapacity(tweenCount, 0);
    for (int i = 0; i < nodeCount; ++i) {
        Node* n = Node::Create("Node" + std::to_string(i));
        s.nodes.push_back(n);
        if (i < tickerCount) s.tickers.push_back(n->AddComponent<Ticker>());
        if (i < tweenCount) {
            float span = 0.5f + static_cast<float>(i % 7) * 0.1f;
            DOLocalMove(n, {static_cast<float>(i % 40), 3.0f, 0.0f}, span).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        }
    }
    return s;
}

void RunFrames(benchmark::State& state, int nodes, int tickers, int tweens) {
    Engine engine;
    BenchScene scene = Build(nodes, tickers, tweens);
    engine.Step(2);  // Start calls and the first tween updates are not the steady state
    for (auto _ : state) engine.Step();
    state.counters["playingTweens"] = TweenManager::Get().TotalPlayingTweens();
    float sum = 0;
    for (Ticker* t : scene.tickers) sum += t->Sum();
    benchmark::DoNotOptimize(sum);
}

void BM_FrameLoop(benchmark::State& state) { RunFrames(state, 2000, 500, 1000); }
void BM_FrameLoopWithoutTweens(benchmark::State& state) { RunFrames(state, 2000, 500, 0); }

}  // namespace

BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopWithoutTweens)->Unit(benchmark::kMicrosecond);
