// The base's own resource tables: the first load with their key index, and a keyed lookup once loaded.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/TextMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkCommonSpriteColorMaster.h"
#include "Base/Master/NameVoiceMaster/Master/Generated/Scripts/Runtime/NameVoiceMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Platform/Resources/Resources.h"
#include "bench/BenchResources.h"

using namespace MyProject;

namespace {

// Times the resource tables in two states: built new and read in full, and already loaded and
// asked for one row by key. Both benchmarks first point the process-wide resource root at the
// shipped folder through this helper, so either can run alone. The load benchmark builds its own
// table objects, while the lookup goes through the static CommonSpriteColorMasterTable, whose rows
// outlast a single iteration. Results go to DoNotOptimize so the compiler can't drop the work.
std::string ShippedRoot() { return Bench::ShippedResources().string(); }

// A fresh table object per iteration, so every iteration reads and parses the files again.
void BM_LoadBaseTablesWithKeys(benchmark::State& state) {
    Platform::Resources::SetRoot(ShippedRoot());
    for (auto _ : state) {
        // A keyed table gets the resource name, the name of its key field, a parser for the rows
        // and a function that reads the key from a row. The key type is the second template
        // argument, here an enum and for the next table a string.
        KeyedResourceMasterTable<CommonSpriteColorMaster, CommonSpriteColorType> colors(
            "common_sprite_color", "colorType", &MasterJson::ParseRows<CommonSpriteColorMaster>,
            [](const CommonSpriteColorMaster& r) { return r.ColorType(); });
        KeyedResourceMasterTable<WorkCommonSpriteColorMaster, std::string> workColors(
            "work_common_sprite_color", "commonSpriteId", &MasterJson::ParseRows<WorkCommonSpriteColorMaster>,
            [](const WorkCommonSpriteColorMaster& r) { return r.CommonSpriteId(); });
        // Keyed tables are asked through FindBy or Keys, so that their key index is part of the
        // measured work and not just the rows.
        benchmark::DoNotOptimize(colors.FindBy(CommonSpriteColorType::RED));
        benchmark::DoNotOptimize(workColors.Keys().size());
        // Tables without a key take only a name and a parser, and are read through All.
        ResourceMasterTable<CommonLayoutMaster> layouts("common_layout", &CommonLayoutMaster::ParseTable);
        KeyedResourceMasterTable<SealMaster, int> seals("seal", "sealId", &SealMaster::ParseTable, [](const SealMaster& r) { return r.SealId(); });
        ResourceMasterTable<TextMaster> texts("text", &TextMaster::ParseTable);
        KeyedResourceMasterTable<WorkBackgroundMaster, std::string> backgrounds("work_background", "name", &WorkBackgroundMaster::ParseTable,
                                                                                [](const WorkBackgroundMaster& r) { return r.Name(); });
        ResourceMasterTable<NameVoiceMaster> nameVoices("name_voice", &MasterJson::ParseRows<NameVoiceMaster>);
        benchmark::DoNotOptimize(layouts.All().size());
        benchmark::DoNotOptimize(nameVoices.All().size());
        benchmark::DoNotOptimize(seals.Keys().size());
        benchmark::DoNotOptimize(texts.All().size());
        benchmark::DoNotOptimize(backgrounds.Keys().size());
    }
}
BENCHMARK(BM_LoadBaseTablesWithKeys)->Unit(benchmark::kMillisecond);

void BM_KeyedLookup(benchmark::State& state) {
    Platform::Resources::SetRoot(ShippedRoot());
    // Loads the table before the clock starts; otherwise the first lookup would carry the cost of
    // reading and parsing.
    CommonSpriteColorMasterTable::All();
    int i = 0;
    for (auto _ : state) {
        // Steps through the key values 1 to 12 in turn: i = 0 asks for 1, i = 11 for 12, and i =
        // 12 for 1 again. The value 0 is never asked for.
        benchmark::DoNotOptimize(CommonSpriteColorMasterTable::FindByColorType(static_cast<CommonSpriteColorType>(1 + (i++ % 12))));
    }
}
BENCHMARK(BM_KeyedLookup);

}  // namespace
