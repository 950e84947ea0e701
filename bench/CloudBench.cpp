#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/ValueCodec.h"

using namespace Platform;
using namespace Platform::Cloud;

namespace {

// A scratch data folder for one benchmark run.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cloud-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

template <class T>
T Done(Task<T>&& t) {
    if constexpr (std::is_void_v<T>) t.GetResult();
    else return t.GetResult();
}

// About 1 KB coded: a settings document of a child with lists and a map.
Map KilobyteDocument(int64_t n) {
    Map progress;
    for (int i = 0; i < 12; ++i) progress["work" + std::to_string(i) + "_progress"] = i;
    Array levels, seals;
    for (int i = 0; i < 20; ++i) levels.push_back(i);
    for (int i = 0; i < 30; ++i) seals.push_back(100 + i);
    return Map{{"name", "はなこ"},          {"title", 1},          {"avatar", 3},         {"rank", 2},
               {"timeLimitOnce", 15},      {"restTime", 5},       {"isLeftHanded", false}, {"maxWorkLevel", n},
               {"canPlayWorkLevels", levels}, {"sealIds", seals}, {"selectionWorkProgress", progress},
               {"note", std::string(420, 'x')}, {"createdAt", Value::ServerTimestamp()}, {"updatedAt", Value::ServerTimestamp()}};
}

void ReportMedian(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

void SetKilobyteDocument(benchmark::State& state, Durability durability) {
    ScratchFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.path;
    s.durability = durability;
    DocumentDatabase db(LocalDocumentStore::Open(s));
    auto players = db.Collection("preference/v1/users/u1/players");
    std::vector<double> micros;
    int64_t n = 0;
    for (auto _ : state) {
        auto doc = players.Document("p" + std::to_string(n % 500));
        Map data = KilobyteDocument(n++);
        auto start = std::chrono::steady_clock::now();
        Done(doc.SetAsync(std::move(data)));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportMedian(state, micros);
    if (durability == Durability::Normal && !micros.empty()) {
        state.SetLabel(micros[micros.size() / 2] <= 200 ? "median within 0.2 ms" : "MISSED: median over 0.2 ms");
    }
    state.counters["doc_bytes"] = static_cast<double>(ValueCodec::Encode(DocumentMutation::ApplySet(KilobyteDocument(1), Timestamp::Now())).size());
}

void BM_SetKilobyteDocument_WalNormal(benchmark::State& state) { SetKilobyteDocument(state, Durability::Normal); }
void BM_SetKilobyteDocument_WalFull(benchmark::State& state) { SetKilobyteDocument(state, Durability::Full); }

// One play log as the selection works write them, under a fresh random id.
Map PlayLog(int64_t k) {
    int64_t when = 1'700'000'000 + (k * 7919) % 10'000;
    return Map{{"a", "work-" + std::to_string(k % 40)}, {"b", 1 + k % 10}, {"c", Value::ServerTimestamp()},
               {"d", 0}, {"e", Timestamp{when, 0}}, {"m", Map{{"e", Timestamp{when, 0}}}}};
}

// 10,000 selection-work play logs of one child under random ids, written in 1,000-document batches.
CollectionRef FillPlayLogs(DocumentDatabase& db) {
    auto logs = db.Collection("play/v1/users/u1/players/p1/selectionWorkPlayLogs");
    for (int chunk = 0; chunk < 10; ++chunk) {
        auto batch = db.Batch();
        for (int i = 0; i < 1000; ++i) {
            batch.Set(logs.Document(), PlayLog(chunk * 1000 + i));
        }
        Done(batch.CommitAsync());
    }
    return logs;
}

// Reads of 10,000 play logs: the newest 100 by `orderField` (the play-log read), or with none the whole
// collection in id order.
void ReadPlayLogs(benchmark::State& state, const char* orderField) {
    ScratchFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.path;
    DocumentDatabase db(LocalDocumentStore::Open(s));
    auto logs = FillPlayLogs(db);
    const Query query = orderField ? logs.OrderBy(orderField, Direction::Descending).Limit(100) : Query(logs);
    const size_t expected = orderField ? 100 : 10000;
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QueryResult r = Done(query.GetAsync());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (r.Size() != expected) state.SkipWithError("wrong result size");
        benchmark::DoNotOptimize(r);
    }
    ReportMedian(state, micros);
}

void BM_OrderedQueryLimit100Of10000(benchmark::State& state) { ReadPlayLogs(state, "e"); }
// The same order on a nested field, which is read without the index: the cost of a full scan.
void BM_OrderedQueryLimit100Of10000_NestedField(benchmark::State& state) { ReadPlayLogs(state, "m.e"); }
// An order on a field all 10,000 share, so the id alone decides.
void BM_OrderedQueryLimit100Of10000_SharedValue(benchmark::State& state) { ReadPlayLogs(state, "d"); }
void BM_ReadWholeCollection10000(benchmark::State& state) { ReadPlayLogs(state, nullptr); }

// A 1,000-document batch into a collection that already holds range(0) documents. Each timed batch is
// deleted again untimed, so every iteration meets the same size. The cost should not grow with the size
// beyond a B-tree's logarithm: the target is the 100,000 case within 3 times the 1,000 case.
void BM_CommitBatch1000(benchmark::State& state) {
    const auto size = static_cast<int64_t>(state.range(0));
    ScratchFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.path;
    DocumentDatabase db(LocalDocumentStore::Open(s));
    auto logs = db.Collection("play/v1/users/u1/players/p1/selectionWorkPlayLogs");
    int64_t k = 0;
    while (k < size) {
        auto batch = db.Batch();
        for (int i = 0; i < 1000 && k < size; ++i) batch.Set(logs.Document(), PlayLog(k++));
        Done(batch.CommitAsync());
    }
    std::vector<double> micros;
    for (auto _ : state) {
        auto batch = db.Batch();
        std::vector<DocumentRef> added;
        for (int i = 0; i < 1000; ++i) {
            added.push_back(logs.Document());
            batch.Set(added.back(), PlayLog(k++));
        }
        auto start = std::chrono::steady_clock::now();
        Done(batch.CommitAsync());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        auto undo = db.Batch();
        for (const auto& doc : added) undo.Delete(doc);
        Done(undo.CommitAsync());
    }
    ReportMedian(state, micros);
    if (micros.empty()) return;
    static double smallest = 0;  // the 1,000 case runs first
    double median = micros[micros.size() / 2];
    if (size == 1000) smallest = median;
    else if (smallest > 0) {
        double ratio = median / smallest;
        state.counters["x_of_1000"] = ratio;
        state.SetLabel(ratio <= 3 ? "within 3x of 1,000" : "MISSED: over 3x of 1,000");
    }
}

}  // namespace

BENCHMARK(BM_CommitBatch1000)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SetKilobyteDocument_WalNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetKilobyteDocument_WalFull)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_OrderedQueryLimit100Of10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrderedQueryLimit100Of10000_NestedField)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OrderedQueryLimit100Of10000_SharedValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWholeCollection10000)->Unit(benchmark::kMillisecond)->Iterations(20);
