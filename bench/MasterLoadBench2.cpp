// Master tables of the catalogue, missions, kana, word, sentence and kanji rows: the load of every
// shipped file (read, decompress where gzip, parse) and a keyed lookup once loaded.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Platform/Resources/Resources.h"

using namespace MyProject;

namespace {

std::string Root() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string(); }

// Every iteration reads each file through the resource loader and parses it again.
void BM_LoadCatalogueAndRowTables(benchmark::State& state) {
    Platform::Resources::SetRoot(Root());
    size_t rows = 0;
    for (auto _ : state) {
        for (const auto& [name, parse] : MasterContentTables::Parsers()) {
            std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText("Master/" + name);
            rows += parse(*text, name);
        }
        WorkMissionMasterTableCore missions;
        rows += missions.All().size();
    }
    state.counters["tables"] = static_cast<double>(MasterContentTables::Parsers().size() + 1);
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_LoadCatalogueAndRowTables)->Unit(benchmark::kMillisecond);

void BM_KeyedLookupWorkAndKanjiWord(benchmark::State& state) {
    Platform::Resources::SetRoot(Root());
    const std::vector<WorkId> works{WorkId("hiragana_table_1"), WorkId("addition_1digit_1"), WorkId("missing")};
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
    const WorkId work("hiragana_table_1");
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(&WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(work, MissionNumber(1 + n++ % 10)));
}
BENCHMARK(BM_MissionLookup);

}  // namespace
