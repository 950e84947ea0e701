// Cost of the shuffles and random picks that choose problems and answer choices.
#include <numeric>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace {

using namespace Sorvel::EnumerableExtensionMethods;

// Times the sequence helpers on inputs of one size, so their figures can be compared. Each
// benchmark seeds the generator with 1 and builds its input before the loop, which keeps setup out
// of the timing and starts the draws from the same point. The in-place shuffles change their
// input, while the other helpers get a const vector. Where items are reported, they are source
// items, not returned ones.
constexpr int kItems = 10000;

std::vector<int> Numbers() {
    std::vector<int> values(kItems);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

std::vector<std::string> Words() {
    std::vector<std::string> words;
    words.reserve(kItems);
    // Gives word0 to word9999, at most 8 characters each, which common standard libraries store
    // inside the string object without a heap block.
    for (int i = 0; i < kItems; ++i) words.push_back("word" + std::to_string(i));
    return words;
}

void BM_Shuffle(benchmark::State& state) {
    Random().SetSeed(1);
    std::vector<int> values = Numbers();
    for (auto _ : state) {
        // Works on the order the previous iteration left; the vector is not sorted again in
        // between.
        Shuffle(values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_Shuffle);

void BM_ShuffleStrings(benchmark::State& state) {
    Random().SetSeed(1);
    std::vector<std::string> words = Words();
    for (auto _ : state) {
        Shuffle(words);
        benchmark::DoNotOptimize(words.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ShuffleStrings);

void BM_ShuffleSafe(benchmark::State& state) {
    Random().SetSeed(1);
    const std::vector<int> values = Numbers();
    // The input is const, so the shuffled result is a separate value, and its creation and release
    // are part of the time.
    for (auto _ : state) benchmark::DoNotOptimize(ShuffleSafe(values));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ShuffleSafe);

// The most used pick: one draw and one index, no allocation.
void BM_RandomPick(benchmark::State& state) {
    Random().SetSeed(1);
    const std::vector<std::string> words = Words();
    for (auto _ : state) benchmark::DoNotOptimize(ElementAtRandom(words));
}
BENCHMARK(BM_RandomPick);

// The filtered pick walks all 10,000 items once and keeps addresses of the candidates.
void BM_RandomPickFiltered(benchmark::State& state) {
    Random().SetSeed(1);
    const std::vector<std::string> words = Words();
    for (auto _ : state) {
        // Matches word7, word17 and so on up to word9997: 1,000 of the 10,000 words. back() needs
        // a non-empty string, which Words guarantees.
        benchmark::DoNotOptimize(ElementAtRandom(words, [](const std::string& w) { return w.back() == '7'; }));
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RandomPickFiltered);

void BM_RandomElements(benchmark::State& state) {
    Random().SetSeed(1);
    const std::vector<int> values = Numbers();
    for (auto _ : state) benchmark::DoNotOptimize(RandomElements(values, 4));
    // Counts the 10,000 source items per iteration, although the call asks for far fewer.
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RandomElements);

void BM_RandomElements2(benchmark::State& state) {
    Random().SetSeed(1);
    const std::vector<int> values = Numbers();
    for (auto _ : state) benchmark::DoNotOptimize(RandomElements2(values, 42, 4));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RandomElements2);

}  // namespace
