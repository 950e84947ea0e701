// Master tables: the first load of every shipped table, and a keyed lookup once loaded.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkCommonSpriteColorMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Platform/Resources/Resources.h"

using namespace MyProject;

namespace {

std::string ShippedRoot() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string(); }

// A fresh table object per iteration, so every iteration reads and parses the files again.
void BM_LoadEveryShippedTable(benchmark::State& state) {
    Platform::Resources::SetRoot(ShippedRoot());
    for (auto _ : state) {
        KeyedResourceMasterTable<CommonSpriteColorMaster, CommonSpriteColorType> colors(
            "common_sprite_color", "colorType", &MasterJson::ParseRows<CommonSpriteColorMaster>,
            [](const CommonSpriteColorMaster& r) { return r.ColorType(); });
        KeyedResourceMasterTable<WorkCommonSpriteColorMaster, std::string> workColors(
            "work_common_sprite_color", "commonSpriteId", &MasterJson::ParseRows<WorkCommonSpriteColorMaster>,
            [](const WorkCommonSpriteColorMaster& r) { return r.CommonSpriteId(); });
        benchmark::DoNotOptimize(colors.FindBy(CommonSpriteColorType::RED));
        benchmark::DoNotOptimize(workColors.Keys().size());
    }
}
BENCHMARK(BM_LoadEveryShippedTable)->Unit(benchmark::kMillisecond);

void BM_KeyedLookup(benchmark::State& state) {
    Platform::Resources::SetRoot(ShippedRoot());
    CommonSpriteColorMasterTable::All();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CommonSpriteColorMasterTable::FindByColorType(static_cast<CommonSpriteColorType>(1 + (i++ % 12))));
    }
}
BENCHMARK(BM_KeyedLookup);

}  // namespace
