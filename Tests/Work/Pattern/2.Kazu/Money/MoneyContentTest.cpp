// The shipped money content: every amount the works can read aloud has a voice to speak, and every
// picking task has a piece to pick and fits its screen.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyCoinSelectRows.h"

namespace {

using namespace MyProject;

std::string ReadResource(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A template file without its comment lines.
nlohmann::json ReadTemplate(const std::string& path) {
    std::string text, line;
    std::istringstream in(ReadResource(path));
    while (std::getline(in, line))
        if (line.rfind("//", 0) != 0) text += line + "\n";
    return nlohmann::json::parse(text);
}

// The voice files that the speech service has a text for.
std::set<std::string> SpokenVoices() {
    const auto table = nlohmann::json::parse(ReadResource("Voice/voice_table.json"));
    std::set<std::string> out;
    for (const auto& [name, text] : table.at("voices").items())
        if (text.is_string() && !text.get<std::string>().empty()) out.insert(name + ".ogg");
    return out;
}

TEST(MoneyContent, EveryReadableAmountAndEveryCoinHasItsVoices) {
    const std::set<std::string> spoken = SpokenVoices();
    std::vector<int> amounts{1000, 5000, 10000};
    for (int amount = 0; amount <= 999; ++amount) amounts.push_back(amount);
    for (int amount : amounts) {
        const auto files = MoneyCoinVoicePlayer::GetVoiceFileNames(amount);
        EXPECT_FALSE(files.empty()) << amount;
        for (const std::string& file : files) EXPECT_TRUE(spoken.count(file)) << amount << ": " << file;
    }
    for (const MoneyMaster& row : MoneyMasterTable::All()) {
        EXPECT_TRUE(spoken.count(row.VoiceFileName())) << row.Value();
        EXPECT_TRUE(spoken.count(row.KanjiVoiceFileName())) << row.Value();
    }
}

TEST(MoneyContent, EveryPickingTaskHasAPieceToPickAndFitsItsScreen) {
    Platform::Engine engine;
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinSelect.template.json").at("components").at(0);
    const std::string table = controller.at("m_masterTable");
    const auto rows = WorkMoneyCoinSelectMaster::ParseTable(ReadResource(table + ".json"), table);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check(table, rows));
    std::set<int> taskIds;
    for (const WorkMoneyCoinSelectMaster& row : rows) {
        EXPECT_TRUE(taskIds.insert(row.TaskId()).second) << "task id " << row.TaskId() << " twice";
        const bool withBill = std::any_of(row.Values().begin(), row.Values().end(), [](int v) { return v > 999; });
        const char* kind = withBill ? "WithinBill" : "WithoutBill";
        const ColumnRowData limits(controller.at(std::string("m_maxColumn") + kind), controller.at(std::string("m_maxRow") + kind));
        const int count = static_cast<int>(row.Values().size());
        EXPECT_LE(count, limits.Count()) << "task " << row.TaskId();
        EXPECT_NE(CommonLayoutLoaderStatic::Load(count, limits), nullptr) << "task " << row.TaskId() << ": no layout for " << count;
    }
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.count(id)) << "task id " << id << " has no row";
}

TEST(MoneyContent, APickingRowWithoutAPieceToPickIsRejectedNamingTheRow) {
    struct Case {
        std::vector<int> values, asked;
        const char* fault;
    };
    const Case cases[] = {
        {{}, {0}, "shows no money"},
        {{10, 20}, {10}, "shows 20 yen, which is no coin or note"},
        {{10, 50}, {}, "asks for nothing"},
        {{10, 50}, {50, 100}, "asks for 100 yen, which it does not show"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkMoneyCoinSelectMaster> rows{WorkMoneyCoinSelectMaster(1, {1, 5}, {0}), WorkMoneyCoinSelectMaster(7, c.values, c.asked)};
        try {
            MoneyCoinSelectRows::Check("Master/t", rows);
            ADD_FAILURE() << c.fault << ": not rejected";
        } catch (const MasterDataException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Master/t: row 1 (task id 7) ") + c.fault);
        }
    }
    // Asking for any shown piece (0) or for a shown value is fine.
    const std::vector<WorkMoneyCoinSelectMaster> good{WorkMoneyCoinSelectMaster(1, {1000, 1000, 5}, {0, 1000, 5})};
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check("Master/t", good));
}

}  // namespace
