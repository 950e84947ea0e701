// The shipped money content: every amount the works can read aloud has a voice to speak, and every
// picking task has a piece to pick and fits its screen.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTotalRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinBasic/MoneyCoinBasicController.h"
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

// The column and row limits a picking template sets for pieces with or without a note.
ColumnRowData LimitsOf(const nlohmann::json& controller, bool withBill) {
    const char* kind = withBill ? "WithinBill" : "WithoutBill";
    const nlohmann::json& layout = controller.at("m_pieceLayout");
    return ColumnRowData(layout.at(std::string("m_maxColumn") + kind), layout.at(std::string("m_maxRow") + kind));
}

// Pieces of one task that fit the template's limits and the shared layout table.
void ExpectFits(const nlohmann::json& controller, const std::vector<int>& values, const std::string& task) {
    const ColumnRowData limits = LimitsOf(controller, MoneyPieces::HasBill(values));
    const int count = static_cast<int>(values.size());
    EXPECT_LE(count, limits.Count()) << task;
    EXPECT_NE(CommonLayoutLoaderStatic::Load(count, limits), nullptr) << task << ": no layout for " << count;
}

// Every task id 1 to 50 has exactly one row.
template <class Row>
void ExpectTaskIdsOneToFifty(const std::vector<Row>& rows, const std::string& table) {
    std::set<int> taskIds;
    for (const Row& row : rows) EXPECT_TRUE(taskIds.insert(row.TaskId()).second) << table << ": task id " << row.TaskId() << " twice";
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.count(id)) << table << ": task id " << id << " has no row";
}

TEST(MoneyContent, EveryPickingTaskHasAPieceToPickAndFitsItsScreen) {
    Platform::Engine engine;
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinSelect.template.json").at("components").at(0);
    const std::string table = controller.at("m_masterTable");
    const auto rows = WorkMoneyCoinSelectMaster::ParseTable(ReadResource(table + ".json"), table);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check(table, rows));
    ExpectTaskIdsOneToFifty(rows, table);
    for (const WorkMoneyCoinSelectMaster& row : rows) ExpectFits(controller, row.Values(), "task " + std::to_string(row.TaskId()));
}

// Every largest-or-smallest task fits its screen and asks a question with one answer: its right
// value is not every shown value.
TEST(MoneyContent, EveryLargestOrSmallestTaskFitsItsScreenAndHasAWrongPiece) {
    Platform::Engine engine;
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinSelectLarge1.template.json").at("components").at(0);
    const std::string table = controller.at("m_masterTable");
    const auto rows = WorkMoneyCoinSelectLarge1Master::ParseTable(ReadResource(table + ".json"), table);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check(table, rows));
    ExpectTaskIdsOneToFifty(rows, table);
    for (const WorkMoneyCoinSelectLarge1Master& row : rows) {
        ExpectFits(controller, row.Values(), "task " + std::to_string(row.TaskId()));
        const auto [low, high] = std::minmax_element(row.Values().begin(), row.Values().end());
        EXPECT_LT(*low, *high) << "task " << row.TaskId() << ": every piece is right";
    }
}

// The learn-the-money work has no table: its missions may name only the built-in tasks 1 to 15.
TEST(MoneyContent, TheLearnTheMoneyMissionsPlayOnlyItsBuiltInTasks) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinBasic.template.json").at("components").at(0);
    int tasks = 0;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (row.WorkId() != "money_coin_basic_1") continue;
        ++tasks;
        EXPECT_GE(row.TaskId(), 1) << "mission " << row.MissionNumber();
        EXPECT_LE(row.TaskId(), MoneyCoinBasic::MoneyCoinBasicController::kTaskCount) << "mission " << row.MissionNumber();
    }
    EXPECT_EQ(tasks, 50);
    for (int taskId = 1; taskId <= MoneyCoinBasic::MoneyCoinBasicController::kTaskCount; ++taskId)
        ExpectFits(controller, MoneyCoinBasic::MoneyCoinBasicController::GetValues(taskId), "task " + std::to_string(taskId));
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
    // The largest-or-smallest rows share the check of what they show.
    for (const Case& c : {cases[0], cases[1]}) {
        const std::vector<WorkMoneyCoinSelectLarge1Master> rows{WorkMoneyCoinSelectLarge1Master(1, {1, 5}, true),
                                                               WorkMoneyCoinSelectLarge1Master(7, c.values, false)};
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

namespace {

using namespace MyProject;

// Every running total a child can reach while counting a group, touching its pieces in any order, is
// the sum of some of its pieces.
void ExpectEveryRunningTotalIsSpoken(const std::vector<int>& values, const std::set<std::string>& spoken, const std::string& task) {
    std::vector<int> pieces;
    std::copy_if(values.begin(), values.end(), std::back_inserter(pieces), [](int v) { return v != 0; });
    ASSERT_LE(pieces.size(), 12u) << task;
    for (unsigned mask = 1; mask < (1u << pieces.size()); ++mask) {
        int sum = 0;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (mask & (1u << k)) sum += pieces[k];
        const auto files = MoneyCoinVoicePlayer::GetVoiceFileNames(sum);
        EXPECT_FALSE(files.empty()) << task << ": " << sum << " yen has no voice";
        for (const std::string& file : files) EXPECT_TRUE(spoken.count(file)) << task << ": " << file;
    }
}

template <class Row>
std::vector<Row> ShippedRows(const std::string& templatePath, nlohmann::json* controller = nullptr) {
    const nlohmann::json fields = ReadTemplate(templatePath).at("components").at(0);
    if (controller) *controller = fields;
    const std::string table = fields.at("m_masterTable");
    auto rows = Row::ParseTable(ReadResource(table + ".json"), table);
    EXPECT_NO_THROW(MoneyTotalRows::Check(table, rows)) << table;
    return rows;
}

TEST(MoneyContent, EveryTotalTaskFitsItsScreenAndSpeaksEveryCountedTotal) {
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    nlohmann::json controller;
    const auto correct1 = ShippedRows<WorkMoneyCoinSelectCorrect1Master>("Work/Common/Money/MoneyCoinSelectCorrect1.template.json", &controller);
    const ColumnRowData limits(controller.at("m_maxColumn"), controller.at("m_maxRow"));
    std::set<int> missions;
    for (const auto& row : correct1) {
        const std::string task = "mission " + std::to_string(row.GetMissionNumber().Value()) + " " + row.ToString();
        missions.insert(row.GetMissionNumber().Value());
        EXPECT_EQ(row.TotalValue(), std::accumulate(row.Values().begin(), row.Values().end(), 0)) << task << ": run master_content_build";
        EXPECT_FALSE(MoneyPieces::HasBill(row.Values())) << task << ": the coin buttons show no notes";
        EXPECT_LE(row.Count(), limits.Count()) << task;
        EXPECT_NE(CommonLayoutLoaderStatic::Load(row.Count(), limits), nullptr) << task;
        ExpectEveryRunningTotalIsSpoken(row.Values(), spoken, task);
    }
    EXPECT_EQ(missions.size(), 10u);

    const auto correct2 = ShippedRows<WorkMoneyCoinSelectCorrect2Master>("Work/Common/Money/MoneyCoinSelectCorrect2.template.json");
    ExpectTaskIdsOneToFifty(correct2, "correct 2");
    for (const auto& row : correct2) {
        const std::vector<int>* groups[] = {&row.Values1(), &row.Values2(), &row.Values3(), &row.Values4(), &row.Values5()};
        std::set<int> sums;
        for (const std::vector<int>* group : groups) {
            const std::string task = "task " + std::to_string(row.TaskId());
            EXPECT_LE(group->size(), 10u) << task << ": two rows of five places";
            EXPECT_FALSE(MoneyPieces::HasBill(*group)) << task;
            sums.insert(std::accumulate(group->begin(), group->end(), 0));
            ExpectEveryRunningTotalIsSpoken(*group, spoken, task);
        }
        EXPECT_EQ(sums.size(), 5u) << "task " << row.TaskId() << ": two amount buttons would read the same";
    }
}

// Both groups of a two-panel task fit a panel, show coins only and speak every counted total; odd
// task ids of the same-or-different work are the same total, even ones not.
template <class Row>
void ExpectPanelRowsFit(const std::string& templatePath, const std::set<std::string>& spoken) {
    nlohmann::json controller;
    const auto rows = ShippedRows<Row>(templatePath, &controller);
    const ColumnRowData limits(controller.at("m_maxColumn"), controller.at("m_maxRow"));
    ExpectTaskIdsOneToFifty(rows, templatePath);
    for (const Row& row : rows) {
        for (const std::vector<int>* group : {&row.Values1(), &row.Values2()}) {
            const std::string task = templatePath + " task " + std::to_string(row.TaskId());
            EXPECT_LE(static_cast<int>(group->size()), limits.Count()) << task;
            EXPECT_NE(CommonLayoutLoaderStatic::Load(static_cast<int>(group->size()), limits), nullptr) << task;
            EXPECT_FALSE(MoneyPieces::HasBill(*group)) << task;
            ExpectEveryRunningTotalIsSpoken(*group, spoken, task);
        }
    }
}

TEST(MoneyContent, EveryTwoPanelTaskFitsItsPanelsAndSpeaksEveryCountedTotal) {
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    ExpectPanelRowsFit<WorkMoneyCoinSelectSameMaster>("Work/Common/Money/MoneyCoinSelectSame.template.json", spoken);
    ExpectPanelRowsFit<WorkMoneyCoinSelectLarge2Master>("Work/Common/Money/MoneyCoinSelectLarge2.template.json", spoken);
    for (const auto& row : ShippedRows<WorkMoneyCoinSelectSameMaster>("Work/Common/Money/MoneyCoinSelectSame.template.json"))
        EXPECT_EQ(row.IsSame(), row.TaskId() % 2 == 1) << "task " << row.TaskId();
}

template <class Row>
void ExpectRejected(const std::vector<Row>& rows, const std::string& message) {
    try {
        MoneyTotalRows::Check("Master/t", rows);
        ADD_FAILURE() << message << ": not rejected";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), "Master/t: " + message);
    }
}

TEST(MoneyContent, ATotalRowWithoutARightAnswerIsRejectedNamingTheRow) {
    using C1 = WorkMoneyCoinSelectCorrect1Master;
    // Two totals in mission 2 are too few for three amount buttons; a 20 yen piece is no coin.
    ExpectRejected(std::vector<C1>{C1(MissionNumber(1), {1}), C1(MissionNumber(1), {5}), C1(MissionNumber(1), {10}), C1(MissionNumber(2), {1, 1}),
                                   C1(MissionNumber(2), {5}), C1(MissionNumber(2), {1, 1, 1, 1, 1})},
                   "row 3 (mission 2) has 2 different totals in its mission, fewer than three amounts");
    ExpectRejected(std::vector<C1>{C1(MissionNumber(1), {20})}, "row 0 (mission 1) shows 20 yen, which is no coin or note");

    using C2 = WorkMoneyCoinSelectCorrect2Master;
    ExpectRejected(std::vector<C2>{C2(4, {1, 0}, {5}, {10}, {0, 0}, {50})}, "row 0 (task id 4) group 4 shows no money");
    ExpectRejected(std::vector<C2>{C2(4, {1}, {5}, {1}, {5}, {1})}, "row 0 (task id 4) has 2 different groups, fewer than three");
    EXPECT_NO_THROW(MoneyTotalRows::Check("Master/t", std::vector<C2>{C2(4, {1, 0}, {0, 1}, {5}, {5}, {5})})) << "places differ entry by entry";

    // Two panels: a group that shows nothing or no coin; equal totals leave neither the larger.
    using S = WorkMoneyCoinSelectSameMaster;
    using L2 = WorkMoneyCoinSelectLarge2Master;
    ExpectRejected(std::vector<S>{S(1, {5}, {1, 1, 1, 1, 1}), S(2, {10}, {})}, "row 1 (task id 2) group 2 shows no money");
    ExpectRejected(std::vector<L2>{L2(3, {20}, {10})}, "row 0 (task id 3) group 1 shows 20 yen, which is no coin or note");
    ExpectRejected(std::vector<L2>{L2(1, {5}, {1}), L2(2, {10}, {5, 5})}, "row 1 (task id 2) has two groups of 10 yen, so neither is larger");
    EXPECT_NO_THROW(MoneyTotalRows::Check("Master/t", std::vector<S>{S(2, {10}, {5, 5})})) << "the same total is a same task";
}

}  // namespace
