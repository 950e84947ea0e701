// Every table the schemas list reads from its shipped file as the app reads it on first use. Tables are
// read only when a screen or work first asks for them, so a damaged or mistyped shipped table is caught
// here rather than when a child first opens what uses it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableList.h"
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

}  // namespace
