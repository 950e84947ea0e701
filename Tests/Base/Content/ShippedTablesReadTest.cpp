// Every table the schemas list reads from its shipped file as the app reads it on first use. Tables are
// read only when a screen or work first asks for them, so a damaged or mistyped shipped table is caught
// here rather than when a child first opens what uses it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/MasterTableList.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Base/Scripts/Master/MasterTestSupport.h"

using namespace MyProject;

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShippedTables, EveryListedTableReadsFromItsShippedFile) {
    const std::filesystem::path folder = MasterTest::fs::path(MasterTest::ShippedRoot()) / "Master";
    std::vector<std::string> faults;
    for (const auto& [name, parse] : MasterTableList::Parsers()) {
        const std::filesystem::path file = folder / (name + ".json");
        if (!std::filesystem::exists(file)) {
            faults.push_back(name + ": no shipped file");
            continue;
        }
        try {
            // Some shipped tables are empty on purpose; what counts is that the file reads.
            (void)parse(ReadText(file), name);
        } catch (const MasterDataException& e) {
            faults.push_back(e.what());
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GT(MasterTableList::Parsers().size(), 30u) << "the list lost its tables";
}

// The tree reads a file only when the fast reader refuses it: a shipped table that it refuses loads
// several times slower, one that it reads otherwise than the tree is a wrong row.
TEST(ShippedTables, EveryTableIsReadFastAndAsTheDocumentTreeReadsIt) {
    const std::filesystem::path folder = MasterTest::fs::path(MasterTest::ShippedRoot()) / "Master";
    std::vector<std::string> faults;
    size_t checked = 0;
    for (const auto* checks : {&MasterTableList::TapeChecks(), &MasterContentTables::TapeChecks()}) {
        for (const auto& [name, check] : *checks) {
            const std::filesystem::path file = folder / (name + ".json");
            if (!std::filesystem::exists(file)) continue;  // the test above names it
            ++checked;
            if (std::string fault = check(ReadText(file), name); !fault.empty()) faults.push_back(fault);
        }
    }
    const std::string missions = ReadText(folder / "work_mission.gz");
    const std::string text = Sorvel::GZipCompressor::Decompress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(missions.data()), missions.size()), "work_mission");
    if (std::string fault = MasterJson::TapeDifference<WorkMissionMaster>(text, "work_mission", "a"); !fault.empty()) faults.push_back(fault);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GT(checked, 100u);
}

}  // namespace
