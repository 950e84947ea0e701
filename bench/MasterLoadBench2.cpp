// Master tables: the load of every listed shipped table (read, decompress where gzip, parse) and a keyed
// lookup once loaded. With MYPROJECT_BENCH_ROWS=2 every table holds twice its rows (bench/BenchResources.h).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/Framework/MasterTableList.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Platform/Resources/Resources.h"
#include "bench/BenchResources.h"

using namespace MyProject;

namespace {

std::string Root() { return Bench::ShippedResources().string(); }

// The tables of the schemas and those of the content build, each once.
std::map<std::string, MasterTableList::Parse> EveryListedTable() {
    std::map<std::string, MasterTableList::Parse> all = MasterTableList::Parsers();
    for (const auto& [name, parse] : MasterContentTables::Parsers()) all.emplace(name, parse);
    return all;
}

// Every iteration reads each file through the resource loader and parses it again, as a first use does.
void BM_LoadEveryListedTable(benchmark::State& state) {
    Platform::Resources::SetRoot(Root());
    const std::map<std::string, MasterTableList::Parse> tables = EveryListedTable();
    size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto& [name, parse] : tables) {
            std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText("Master/" + name);
            rows += parse(*text, name);
        }
        WorkMissionMasterTableCore missions;
        rows += missions.All().size();
    }
    state.counters["tables"] = static_cast<double>(tables.size() + 1);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadEveryListedTable)->Unit(benchmark::kMillisecond);

void BM_KeyedLookupWorkAndKanjiWord(benchmark::State& state) {
    Platform::Resources::SetRoot(Root());
    // Two works the table holds (its first and last rows, so the keys follow the shipped rows) and one it
    // does not.
    const auto& all = WorkMasterTable::All();
    if (all.empty()) {
        state.SkipWithError("no work rows");
        return;
    }
    const std::vector<WorkId> works{all.front().WorkId(), all.back().WorkId(), WorkId("missing")};
    const std::vector<std::string> words{"十", "先生", "ない"};
    WorkMasterTable::FindByWorkId(works[0]);
    KanjiWordMasterTable::FindByKanjiWord(words[0]);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkMasterTable::FindByWorkId(works[i % 3]));
        benchmark::DoNotOptimize(KanjiWordMasterTable::FindByKanjiWord(words[i % 3]));
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_KeyedLookupWorkAndKanjiWord);

void BM_MissionLookup(benchmark::State& state) {
    Platform::Resources::SetRoot(Root());
    // A table of its own: the process-wide one, once read, would keep these rows for the work benchmarks.
    WorkMissionMasterTableCore missions;
    if (missions.All().empty()) {
        state.SkipWithError("no mission rows");
        return;
    }
    // The first row's work, through its missions (every mission of a work has rows).
    const WorkId work(missions.All().front().WorkId());
    int count = 0;
    for (const auto& row : missions.All())
        if (row.WorkId() == work.ToString()) count = std::max(count, row.MissionNumber());
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(&missions.FindAllByWorkIdAndMissionNumber(work, MissionNumber(1 + n++ % count)));
}
BENCHMARK(BM_MissionLookup);

}  // namespace
