// The shipped money content: every amount the works can read aloud has a voice to speak, and every
// picking task has a piece to pick and fits its screen.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyMazeRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinBasic/MoneyCoinBasicController.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMaze/MoneyCoinMazeControllers.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

namespace {

using namespace MyProject;

// Reads in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string, which the JSON parser then rejects with an exception.
std::string ReadResource(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A template file without its comment lines.
nlohmann::json ReadTemplate(const std::string& path) {
    // JSON has no comments and the parser refuses them by default, so these lines must go first. A
    // line is dropped only when "//" stands at its very start; an indented comment stays in the
    // text and makes the parse throw.
    std::string text, line;
    std::istringstream in(ReadResource(path));
    while (std::getline(in, line))
        if (line.rfind("//", 0) != 0) text += line + "\n";
    return nlohmann::json::parse(text);
}

// The resource path of a table the shipped work row names.
std::string TableOf(const std::string& patternId, std::string_view name = "tasks") { return TestSupport::ShippedWorkRow(patternId).Row().TablePath(name); }

// The voice files that the speech service has a text for.
std::set<std::string> SpokenVoices() {
    // The table lists voices without an extension, while the works name files, so ".ogg" is added
    // to let the two compare. A voice whose text is empty or not a string is left out and
    // therefore counts as missing in the tests. The parsed table is kept in a named variable
    // because the loop refers into it.
    const auto table = nlohmann::json::parse(ReadResource("Voice/voice_table.json"));
    std::set<std::string> out;
    for (const auto& [name, text] : table.at("voices").items())
        if (text.is_string() && !text.get<std::string>().empty()) out.insert(name + ".ogg");
    return out;
}

TEST(MoneyContent, EveryReadableAmountAndEveryCoinHasItsVoices) {
    const std::set<std::string> spoken = SpokenVoices();
    // The three notes are added by hand because the loop below stops at 999.
    std::vector<int> amounts{1000, 5000, 10000};
    for (int amount = 0; amount <= 999; ++amount) amounts.push_back(amount);
    for (int amount : amounts) {
        const auto files = MoneyCoinVoicePlayer::GetVoiceFileNames(amount);
        // Needed beside the loop: an amount with no files at all would run the loop zero times and
        // pass unnoticed.
        EXPECT_FALSE(files.empty()) << amount;
        for (const std::string& file : files) EXPECT_TRUE(spoken.count(file)) << amount << ": " << file;
    }
    for (const MoneyMaster& row : MoneyMasterTable::All()) {
        EXPECT_TRUE(spoken.count(row.VoiceFileName())) << row.Value();
        // The 10000-yen note has no kanji name, so no kanji voice.
        if (!row.KanjiName().empty()) {
            EXPECT_TRUE(spoken.count(row.KanjiVoiceFileName())) << row.Value();
        }
    }
}

// The column and row limits a picking template sets for pieces with or without a note.
ColumnRowData LimitsOf(const nlohmann::json& controller, bool withBill) {
    // The kind completes the template's key: with a note the limits come from
    // m_maxColumnWithinBill and m_maxRowWithinBill, without one from m_maxColumnWithoutBill and
    // m_maxRowWithoutBill. A key the template lacks makes at() throw.
    const char* kind = withBill ? "WithinBill" : "WithoutBill";
    const nlohmann::json& layout = controller.at("m_pieceLayout");
    return ColumnRowData(layout.at(std::string("m_maxColumn") + kind), layout.at(std::string("m_maxRow") + kind));
}

// Pieces of one task that fit the template's limits and the shared layout table.
void ExpectFits(const nlohmann::json& controller, const std::vector<int>& values, const std::string& task) {
    // The limits are chosen once for the whole set of pieces, not piece by piece, because a task
    // is laid out with a single spacing.
    const ColumnRowData limits = LimitsOf(controller, MoneyPieces::HasBill(values));
    const int count = static_cast<int>(values.size());
    EXPECT_LE(count, limits.Count()) << task;
    // A count within the limits is not enough: the shared table must also hold a layout for
    // exactly this number of pieces under these limits.
    EXPECT_NE(CommonLayoutLoaderStatic::Load(count, limits), nullptr) << task << ": no layout for " << count;
}

// Every task id 1 to 50 has exactly one row.
template <class Row>
void ExpectTaskIdsOneToFifty(const std::vector<Row>& rows, const std::string& table) {
    // The insert reports an id that is already in the set, and the second loop finds the gaps. An
    // id outside 1 to 50 is not noticed here; the picking tests rule it out by also asking for
    // exactly 50 rows.
    std::set<int> taskIds;
    for (const Row& row : rows) EXPECT_TRUE(taskIds.insert(row.TaskId()).second) << table << ": task id " << row.TaskId() << " twice";
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.count(id)) << table << ": task id " << id << " has no row";
}

TEST(MoneyContent, EveryPickingTaskHasAPieceToPickAndFitsItsScreen) {
    Platform::Engine engine;
    // The limits are read from the template's first component, so that component has to remain the
    // controller with the piece layout.
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinSelect.template.json").at("components").at(0);
    const std::string table = TableOf("money_coin_select_1_1");
    const auto rows = WorkMoneyCoinSelectMaster::ParseTable(ReadResource(table + ".json"), table);
    ASSERT_EQ(rows.size(), 50u);
    // The row check reports a fault by throwing. Wrapped like this, the failure is recorded and
    // the layout checks below still run.
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check(table, rows));
    ExpectTaskIdsOneToFifty(rows, table);
    for (const WorkMoneyCoinSelectMaster& row : rows) ExpectFits(controller, row.Values(), "task " + std::to_string(row.TaskId()));
}

// Every largest-or-smallest task fits its screen and asks a question with one answer: its right
// value is not every shown value.
TEST(MoneyContent, EveryLargestOrSmallestTaskFitsItsScreenAndHasAWrongPiece) {
    Platform::Engine engine;
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinSelectLarge1.template.json").at("components").at(0);
    const std::string table = TableOf("money_coin_select_large_1_1");
    const auto rows = WorkMoneyCoinSelectLarge1Master::ParseTable(ReadResource(table + ".json"), table);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(MoneyCoinSelectRows::Check(table, rows));
    ExpectTaskIdsOneToFifty(rows, table);
    for (const WorkMoneyCoinSelectLarge1Master& row : rows) {
        ExpectFits(controller, row.Values(), "task " + std::to_string(row.TaskId()));
        // The smallest and the largest value are equal only when the pieces are all of one value.
        // {10, 10, 10} would make each piece right whichever end is asked for, while {5, 10, 10}
        // leaves a wrong one.
        const auto [low, high] = std::minmax_element(row.Values().begin(), row.Values().end());
        EXPECT_LT(*low, *high) << "task " << row.TaskId() << ": every piece is right";
    }
}

// The learn-the-money work's tasks are its row's pieces: its missions may name only those tasks, and
// every task's three pieces fit the layout.
TEST(MoneyContent, TheLearnTheMoneyMissionsPlayOnlyItsRowsTasks) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    using C = MoneyCoinBasic::MoneyCoinBasicController;
    const WorkRow& work = TestSupport::ShippedWorkRow("money_coin_basic_1_1").Row();
    const nlohmann::json controller = ReadTemplate("Work/Common/Money/MoneyCoinBasic.template.json").at("components").at(0);
    // Holds the different task ids, while the counter beside it counts mission rows, where one
    // task may come up several times.
    std::set<int> played;
    int tasks = 0;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (row.WorkId() != "money_coin_basic_1") continue;
        ++tasks;
        played.insert(row.TaskId());
        EXPECT_GE(row.TaskId(), 1) << "mission " << row.MissionNumber();
        EXPECT_LE(row.TaskId(), C::TaskCount(work)) << "mission " << row.MissionNumber();
    }
    EXPECT_EQ(tasks, 50);
    // The ids were checked to lie between 1 and the task count. As many different ids as there are
    // tasks therefore means that none of them is left unplayed.
    EXPECT_EQ(static_cast<int>(played.size()), C::TaskCount(work)) << "every task of the row is played";
    for (int taskId = 1; taskId <= C::TaskCount(work); ++taskId) {
        const std::vector<int> values = C::GetValues(work, taskId);
        ExpectFits(controller, values, "task " + std::to_string(taskId));
        // Three of one kind, or three kinds side by side from the smallest.
        EXPECT_TRUE((values[0] == values[1] && values[1] == values[2]) || (values[0] < values[1] && values[1] < values[2])) << "task " << taskId;
        // Finds a master row for each of the three values, so an amount that is no coin or note
        // would make the list shorter.
        EXPECT_EQ(MoneyMasterTable::FindByValues(values).size(), 3u) << "task " << taskId << ": coins and notes";
    }
}

TEST(MoneyContent, APickingRowWithoutAPieceToPickIsRejectedNamingTheRow) {
    struct Case {
        std::vector<int> values, asked;
        const char* fault;
    };
    // Each case breaks one rule for the shown or the asked values. In the last one, 100 yen is a
    // real coin and still refused, because an asked value has to be among the shown ones.
    const Case cases[] = {
        {{}, {0}, "shows no money"},
        {{10, 20}, {10}, "shows 20 yen, which is no coin or note"},
        {{10, 50}, {}, "asks for nothing"},
        {{10, 50}, {50, 100}, "asks for 100 yen, which it does not show"},
    };
    for (const Case& c : cases) {
        // The faulty row comes second, after a good one. The message must then name row 1, counted
        // from 0, together with task id 7, which shows that the index and the id are not mixed up.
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
        // These rows take a flag instead of asked values, so just the first two cases, whose fault
        // lies in the shown money, can apply to them.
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
    // Zeros are empty places in a group and add nothing to a total, so they are dropped before the
    // subsets are counted.
    std::vector<int> pieces;
    std::copy_if(values.begin(), values.end(), std::back_inserter(pieces), [](int v) { return v != 0; });
    // The loop below runs once per subset, so its length doubles with each piece; twelve pieces
    // give 4095 rounds. A failed ASSERT leaves this helper only, and the calling test goes on with
    // its next group.
    ASSERT_LE(pieces.size(), 12u) << task;
    // Each bit of the mask stands for one piece. For {10, 5, 1}, mask 5 (binary 101) takes the
    // first and the third and gives 11 yen. Starting at 1 leaves out the empty choice, and the
    // last mask takes all the pieces together.
    for (unsigned mask = 1; mask < (1u << pieces.size()); ++mask) {
        int sum = 0;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (mask & (1u << k)) sum += pieces[k];
        const auto files = MoneyCoinVoicePlayer::GetVoiceFileNames(sum);
        EXPECT_FALSE(files.empty()) << task << ": " << sum << " yen has no voice";
        for (const std::string& file : files) EXPECT_TRUE(spoken.count(file)) << task << ": " << file;
    }
}

// The caller has to name the row type, as it appears only in the result. The template is read only
// when a controller pointer is passed; without one, the path has no effect. A table that fails its
// check is reported, and its rows are returned all the same.
template <class Row>
std::vector<Row> ShippedRows(const std::string& patternId, const std::string& templatePath, nlohmann::json* controller = nullptr) {
    if (controller) *controller = ReadTemplate(templatePath).at("components").at(0);
    const std::string table = TableOf(patternId);
    auto rows = Row::ParseTable(ReadResource(table + ".json"), table);
    EXPECT_NO_THROW(MoneyTotalRows::Check(table, rows)) << table;
    return rows;
}

TEST(MoneyContent, EveryTotalTaskFitsItsScreenAndSpeaksEveryCountedTotal) {
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    nlohmann::json controller;
    const auto correct1 = ShippedRows<WorkMoneyCoinSelectCorrect1Master>("money_coin_select_correct_1_1", "Work/Common/Money/MoneyCoinSelectCorrect1.template.json", &controller);
    // This template has a single pair of limits with no variant for notes, which is why the rows
    // are also checked to hold coins only.
    const ColumnRowData limits(controller.at("m_maxColumn"), controller.at("m_maxRow"));
    std::set<int> missions;
    for (const auto& row : correct1) {
        const std::string task = "mission " + std::to_string(row.GetMissionNumber().Value()) + " " + row.ToString();
        missions.insert(row.GetMissionNumber().Value());
        // The row stores its total beside its values, so the two can drift apart when just one of
        // them is edited. The stored total must match the sum of the values.
        EXPECT_EQ(row.TotalValue(), std::accumulate(row.Values().begin(), row.Values().end(), 0)) << task << ": run master_content_build";
        EXPECT_FALSE(MoneyPieces::HasBill(row.Values())) << task << ": the coin buttons show no notes";
        EXPECT_LE(row.Count(), limits.Count()) << task;
        EXPECT_NE(CommonLayoutLoaderStatic::Load(row.Count(), limits), nullptr) << task;
        ExpectEveryRunningTotalIsSpoken(row.Values(), spoken, task);
    }
    EXPECT_EQ(missions.size(), 10u);

    const auto correct2 = ShippedRows<WorkMoneyCoinSelectCorrect2Master>("money_coin_select_correct_2_1", "Work/Common/Money/MoneyCoinSelectCorrect2.template.json");
    ExpectTaskIdsOneToFifty(correct2, "correct 2");
    for (const auto& row : correct2) {
        // Pointers avoid copying the five lists. They point into the row and are good only within
        // this round of the loop.
        const std::vector<int>* groups[] = {&row.Values1(), &row.Values2(), &row.Values3(), &row.Values4(), &row.Values5()};
        std::set<int> sums;
        for (const std::vector<int>* group : groups) {
            const std::string task = "task " + std::to_string(row.TaskId());
            // The size counts the zero entries too, since an empty place still takes up room in
            // the two rows.
            EXPECT_LE(group->size(), 10u) << task << ": two rows of five places";
            EXPECT_FALSE(MoneyPieces::HasBill(*group)) << task;
            sums.insert(std::accumulate(group->begin(), group->end(), 0));
            ExpectEveryRunningTotalIsSpoken(*group, spoken, task);
        }
        // Each group's sum goes into the set once, so five entries mean five different totals.
        // Groups {5, 5} and {10} would both give 10 and leave four.
        EXPECT_EQ(sums.size(), 5u) << "task " << row.TaskId() << ": two amount buttons would read the same";
    }
}

// Both groups of a two-panel task fit a panel, show coins only and speak every counted total; odd
// task ids of the same-or-different work are the same total, even ones not.
template <class Row>
void ExpectPanelRowsFit(const std::string& patternId, const std::string& templatePath, const std::set<std::string>& spoken) {
    // Filled by the call below, which reads the template before the rows; the limits can be taken
    // from it only afterwards.
    nlohmann::json controller;
    const auto rows = ShippedRows<Row>(patternId, templatePath, &controller);
    const ColumnRowData limits(controller.at("m_maxColumn"), controller.at("m_maxRow"));
    ExpectTaskIdsOneToFifty(rows, templatePath);
    for (const Row& row : rows) {
        // Both panels share one set of limits, so each group is held against them on its own and
        // the two sizes are not added up.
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
    ExpectPanelRowsFit<WorkMoneyCoinSelectSameMaster>("money_coin_select_same_1_1", "Work/Common/Money/MoneyCoinSelectSame.template.json", spoken);
    ExpectPanelRowsFit<WorkMoneyCoinSelectLarge2Master>("money_coin_select_large_2_1", "Work/Common/Money/MoneyCoinSelectLarge2.template.json", spoken);
    // Ties the stored flag to the task id: task 3 must be a same-total task and task 4 must not. A
    // new row therefore has to keep this alternation.
    for (const auto& row : ShippedRows<WorkMoneyCoinSelectSameMaster>("money_coin_select_same_1_1", "Work/Common/Money/MoneyCoinSelectSame.template.json"))
        EXPECT_EQ(row.IsSame(), row.TaskId() % 2 == 1) << "task " << row.TaskId();
}

// Every match task has a product for its price, with a picture, and every tray total a child can make
// with the pieces on the table is read aloud.
TEST(MoneyContent, EveryMatchTaskHasAProductAndSpeaksEveryTrayTotal) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    // One work row names both tables: the tasks under the default name, and the goods for sale
    // under "products".
    const std::string table = TableOf("money_coin_match_1_1"), productTable = TableOf("money_coin_match_1_1", "products");
    const auto rows = WorkMoneyCoinMatchMaster::ParseTable(ReadResource(table + ".json"), table);
    const auto products = WorkMoneyCoinMatchProductMaster::ParseTable(ReadResource(productTable + ".json"), productTable);
    // The three-argument check also gets the products, which it needs to find one that costs each
    // task's price.
    EXPECT_NO_THROW(MoneyTotalRows::Check(table, rows, products));
    ExpectTaskIdsOneToFifty(rows, table);
    for (const auto& product : products) EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId(product.CommonSpriteId()), nullptr) << product.CommonSpriteId();
    for (const auto& row : rows) {
        // The three wrong sets are taken one at a time, never together, because a task puts a
        // single set beside the price's pieces. An empty set still checks the totals of the
        // price's pieces alone.
        for (const std::vector<int>* extra : {&row.IncorrectValues1(), &row.IncorrectValues2(), &row.IncorrectValues3()}) {
            // Hides the outer variable of the same name: within this loop it is the pieces lying
            // on the table, not the resource path.
            std::vector<int> table = row.Values();
            table.insert(table.end(), extra->begin(), extra->end());
            ExpectEveryRunningTotalIsSpoken(table, spoken, "task " + std::to_string(row.TaskId()));
        }
    }
}

// Whether some of the price's pieces and these extras, laid on the tray one by one in some order, end
// above the price without paying it exactly on the way: the wrong total the match work counts.
bool LeavesAWrongTotal(const std::vector<int>& price, const std::vector<int>& extras) {
    // Works by trial: it goes through each choice of pieces and, for those above the price, each
    // order of laying them down. The number of orders grows as a factorial, so this suits just the
    // few pieces of one task.
    std::vector<int> pieces = price;
    pieces.insert(pieces.end(), extras.begin(), extras.end());
    const int exact = std::accumulate(price.begin(), price.end(), 0);
    for (unsigned mask = 1; mask < (1u << pieces.size()); ++mask) {
        std::vector<int> chosen;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (mask & (1u << k)) chosen.push_back(pieces[k]);
        // A total below the price is unfinished and one equal to it is right, so neither can be
        // the wrong total looked for.
        if (std::accumulate(chosen.begin(), chosen.end(), 0) <= exact) continue;
        // next_permutation goes up from the order it is given and stops after the highest, so
        // without sorting first some orders would be skipped. Orders that differ only by swapping
        // equal pieces come up once.
        std::sort(chosen.begin(), chosen.end());
        do {
            int total = 0;
            bool paidOnTheWay = false;
            // Adds up the pieces inside the comparison and stops at the exact price. The last
            // piece is left out, as the full total is already known to be above the price. For the
            // price 30 and an extra 1, the order 1, 10, 10, 10 passes 1, 11 and 21, never 30, so
            // 31 is a wrong total.
            for (size_t k = 0; k + 1 < chosen.size() && !paidOnTheWay; ++k) paidOnTheWay = (total += chosen[k]) == exact;
            if (!paidOnTheWay) return true;
        } while (std::next_permutation(chosen.begin(), chosen.end()));
    }
    return false;
}

// Only a tray above the price is a miss, so a task whose table cannot go above it without paying it
// first has no wrong answer to give: each set of extra pieces the work may draw must leave one, and
// every task draws one.
TEST(MoneyContent, EveryMatchTaskLeavesAWrongTotalToGive) {
    struct Case {
        std::vector<int> price, extras;
        bool wrong;
    };
    // Tries the helper on known answers before it judges the shipped rows. With price {1, 1, 1}
    // and extras {1, 1}, any way to 4 or 5 passes 3 first, so no wrong total exists. With price
    // {100, 100} and the extra {500}, laying the 500 first is already above 200.
    for (const Case& c : {Case{{500, 100}, {}, false}, Case{{100, 100}, {100}, false}, Case{{1, 1, 1}, {1, 1}, false},
                          Case{{100, 100}, {500}, true}, Case{{10, 10, 10}, {1}, true}, Case{{50, 50}, {100, 50, 50}, true}})
        EXPECT_EQ(LeavesAWrongTotal(c.price, c.extras), c.wrong) << ::testing::PrintToString(c.price) << " + " << ::testing::PrintToString(c.extras);

    const std::string table = TableOf("money_coin_match_1_1");
    const auto rows = WorkMoneyCoinMatchMaster::ParseTable(ReadResource(table + ".json"), table);
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE("task " + std::to_string(row.TaskId()));
        int drawn = 0;
        for (const std::vector<int>* extra : {&row.IncorrectValues1(), &row.IncorrectValues2(), &row.IncorrectValues3()}) {
            // An empty set is not counted as one to draw, as it could not take the tray above the
            // price.
            if (extra->empty()) continue;
            ++drawn;
            EXPECT_TRUE(LeavesAWrongTotal(row.Values(), *extra)) << "beside " << ::testing::PrintToString(*extra);
        }
        EXPECT_GT(drawn, 0) << "only the price's pieces on the table";
    }
}

// Declared here because the sorting test uses it before the point where it is defined.
template <class Row>
void ExpectRejected(const std::vector<Row>& rows, const std::string& message);

// The extra arguments are passed on to the check as they are: heap rows bring the number of pieces
// a cell holds, coin mazes and grids bring nothing. The whole message is compared, so a changed
// word, index or id fails. Another exception type is not caught and fails the test.
template <class Row, class... Args>
void ExpectMazeRejected(const std::vector<Row>& rows, const std::string& message, Args... args) {
    try {
        MoneyMazeRows::Check("Master/t", rows, args...);
        ADD_FAILURE() << message << ": not rejected";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), "Master/t: " + message);
    }
}

// Numbers 1 to MaxNumber once each, each beside the one before, from column 0 of the start row to the
// last column of the goal row.
void ExpectOnePathAcross(const WorkGridMaze1PatternMaster& grid) {
    const std::string name = "grid " + std::to_string(grid.PatternId());
    // Stops here when the size is wrong, as the column and row sums below make sense only for a
    // full grid.
    ASSERT_EQ(static_cast<int>(grid.Grid().size()), grid.Column() * grid.Row()) << name;
    // Maps each path number to the index of its cell, with -1 for a number not yet found. The
    // numbers start at 1, so one more slot is needed and slot 0 stays unused.
    std::vector<int> at(static_cast<size_t>(grid.MaxNumber() + 1), -1);
    for (int i = 0; i < static_cast<int>(grid.Grid().size()); ++i)
        if (const int n = grid.Grid()[static_cast<size_t>(i)]; n > 0) {
            EXPECT_EQ(at[static_cast<size_t>(n)], -1) << name << ": " << n << " twice";
            at[static_cast<size_t>(n)] = i;
        }
    EXPECT_EQ(at[1], grid.FirstIndex()) << name;
    EXPECT_EQ(at[static_cast<size_t>(grid.MaxNumber())], grid.LastIndex()) << name;
    for (int n = 2; n <= grid.MaxNumber(); ++n) {
        const int a = at[static_cast<size_t>(n - 1)], b = at[static_cast<size_t>(n)];
        // Stops before a missing number's -1 is turned into a column and a row.
        ASSERT_GE(b, 0) << name << ": " << n << " missing";
        // Adds the steps in columns and rows, which must come to exactly 1. Comparing the indexes
        // alone would not do: in a grid four wide, cells 3 and 4 follow each other but lie at
        // opposite ends of two rows, 3 columns and 1 row apart.
        EXPECT_EQ(std::abs(a % grid.Column() - b % grid.Column()) + std::abs(a / grid.Column() - b / grid.Column()), 1) << name << ": " << n;
    }
}

// Every shipped money maze has a stored grid of its size, and on each of them the road is exactly
// the cells of right money: every road cell shows the asked coin (or a heap of the amount), no other
// cell does.
TEST(MoneyContent, EveryShippedMazeHasARoadOfRightCellsOnly) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    // The grids are a table of their own, named by the same work row, and are matched to the tasks
    // by size below.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load(TableOf("money_coin_maze_1_1", "grids"));
    const std::string mazeTable = TableOf("money_coin_maze_1_1");
    const auto mazeRows = WorkMoneyCoinMaze1Master::ParseTable(ReadResource(mazeTable + ".json"), mazeTable);
    EXPECT_NO_THROW(MoneyMazeRows::Check(mazeTable, mazeRows));
    ExpectTaskIdsOneToFifty(mazeRows, mazeTable);
    for (const auto& row : mazeRows) {
        const std::string task = "coin maze task " + std::to_string(row.TaskId());
        EXPECT_TRUE(spoken.count(MoneyMasterTable::FindByValue(row.Value()).VoiceFileName())) << task;
        const auto& sized = grids->GetPatternMasters(row);
        EXPECT_FALSE(sized.empty()) << task;
        for (const WorkGridMaze1PatternMaster* grid : sized) {
            const std::vector<int> values = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3<int>(*grid, row.Value(), row.IncorrectValues());
            // Comparing the two conditions checks both directions at once. With 10 asked, a road
            // cell showing 5 fails, and so does a cell off the road showing 10.
            for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i] == row.Value(), grid->Grid()[i] > 0) << task << " cell " << i;
        }
    }

    // The cell is found by its position in the template: second child, second component. Moving
    // either one in the template means changing these indexes.
    const nlohmann::json cell = ReadTemplate("Work/Common/Money/MoneyCoinMatchMaze1.template.json").at("children").at(1).at("components").at(1);
    const std::string heapMaze = "money_coin_match_maze_1_1";
    const std::string taskTable = TableOf(heapMaze), patternTable = TableOf(heapMaze, "patterns"), heapGridTable = TableOf(heapMaze, "grids");
    // The heap maze's own grids: one path from the left edge to the right one, four heaps of each kind.
    const auto heapGrids = WorkGridMaze1PatternMasterTableObject::Load(heapGridTable);
    EXPECT_NO_THROW(MoneyMazeRows::Check(heapGridTable, heapGrids->All()));
    for (const WorkGridMaze1PatternMaster& grid : heapGrids->All()) ExpectOnePathAcross(grid);
    const auto tasks = WorkTaskMazeMaster::ParseTable(ReadResource(taskTable + ".json"), taskTable);
    const auto patterns = WorkMoneyCoinMatchMaze1PatternMaster::ParseTable(ReadResource(patternTable + ".json"), patternTable);
    // The most pieces one cell can hold, columns times rows. The heap check below uses it as the
    // limit for each heap.
    const int maxPieces = cell.at("m_maxColumn").get<int>() * cell.at("m_maxRow").get<int>();
    EXPECT_NO_THROW(MoneyMazeRows::Check(patternTable, patterns, maxPieces));
    ExpectTaskIdsOneToFifty(tasks, taskTable);
    for (const auto& row : tasks) {
        const std::string task = "heap maze task " + std::to_string(row.TaskId());
        const auto& sized = heapGrids->GetPatternMasters(row);
        EXPECT_FALSE(sized.empty()) << task;
        for (int patternId : row.PatternIds()) {
            const auto it = std::find_if(patterns.begin(), patterns.end(), [&](const auto& p) { return p.PatternId() == patternId; });
            // Must be an ASSERT: the pattern is read through the iterator in the next lines, and
            // the end of the list holds no pattern.
            ASSERT_NE(it, patterns.end()) << task << ": no pattern " << patternId;
            const std::vector<std::string> amount = MoneyCoinVoicePlayer::GetVoiceFileNames(it->Value());
            EXPECT_FALSE(amount.empty()) << task;
            for (const std::string& file : amount) EXPECT_TRUE(spoken.count(file)) << task << ": " << file;
            // Each pattern of the task is tried on each grid of its size, so any pair of the two
            // that can come up together is covered.
            for (const WorkGridMaze1PatternMaster* grid : sized) {
                const auto heaps = MoneyCoinMatchMaze1Controller::CellHeaps(*grid, *it);
                // Begins empty for each grid, since a heap may return on another grid but not
                // twice on the same one. Heaps are compared piece by piece in order, so {5, 1} and
                // {1, 5} would count as different.
                std::set<std::vector<int>> placed;
                for (size_t i = 0; i < heaps.size(); ++i) {
                    EXPECT_FALSE(heaps[i].empty()) << task << " cell " << i << ": a cell without a heap";
                    // Judges a cell by the sum of its heap, not by its pieces. For 10 yen, both
                    // {10} and {5, 5} belong on the road, while {5, 1} may only lie off it.
                    EXPECT_EQ(std::accumulate(heaps[i].begin(), heaps[i].end(), 0) == it->Value(), grid->Grid()[i] > 0) << task << " cell " << i;
                    EXPECT_TRUE(placed.insert(heaps[i]).second) << task << " cell " << i << ": a heap placed twice";
                }
            }
        }
    }
}

// Every sort task draws patterns of three different amounts whose coins fit their cards and whose
// amounts are read aloud.
TEST(MoneyContent, EverySortTaskHasOneRightOrderThatIsReadAloud) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    const std::set<std::string> spoken = SpokenVoices();
    const TestSupport::ShippedWorkRow row("money_coin_large_sort_puzzle_1_1");
    const std::string taskTable = row.Row().TablePath("tasks"), patternTable = row.Row().TablePath("patterns");
    const auto tasks = WorkTaskPatternMaster::ParseTable(ReadResource(taskTable + ".json"), taskTable);
    const auto patterns = WorkMoneyCoinLargeSortPuzzle1PatternMaster::ParseTable(ReadResource(patternTable + ".json"), patternTable);
    EXPECT_NO_THROW(MoneyTotalRows::Check(patternTable, patterns));
    ExpectTaskIdsOneToFifty(tasks, taskTable);
    for (const auto& task : tasks) {
        EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId() << ": five tasks a mission draw different patterns";
        for (int id : task.PatternIds()) {
            // Patterns are found by their id rather than by position, so their order in the table
            // does not matter.
            const auto it = std::find_if(patterns.begin(), patterns.end(), [id](const auto& p) { return p.PatternId() == id; });
            ASSERT_NE(it, patterns.end()) << "task " << task.TaskId() << ": no pattern " << id;
            for (const std::vector<int>* group : {&it->Values1(), &it->Values2(), &it->Values3()}) {
                // The columns and rows come from the pattern itself and not from a template, so
                // each pattern's card is checked against its own size.
                EXPECT_NE(CommonLayoutLoaderStatic::Load(static_cast<int>(group->size()), ColumnRowData(it->Column(), it->Row())), nullptr) << id;
                for (const std::string& file : MoneyCoinVoicePlayer::GetVoiceFileNames(std::accumulate(group->begin(), group->end(), 0)))
                    EXPECT_TRUE(spoken.count(file)) << id << ": " << file;
            }
        }
    }
    using P = WorkMoneyCoinLargeSortPuzzle1PatternMaster;
    // Groups 1 and 2 are 10 and 5 + 5, the same amount in different pieces, which would leave no
    // single right order.
    ExpectRejected(std::vector<P>{P(4, {10}, {5, 5}, {1}, 0.3f, 3, 2)}, "row 0 (pattern id 4) has two groups of the same amount");
    // The amounts 10, 15 and 1 all differ, so the size is the fault that remains: three pieces for
    // a card of 1 x 2 places.
    ExpectRejected(std::vector<P>{P(4, {10}, {5, 5, 5}, {1}, 0.3f, 1, 2)}, "row 0 (pattern id 4) group 2 has more pieces than 1 x 2");
}

TEST(MoneyContent, AMazeRowWithoutOneRoadIsRejectedNamingTheRow) {
    using C = WorkMoneyCoinMaze1Master;
    // The road shows 10 yen and the second row lists 10 among its other cells too, so a
    // right-looking cell would lie off the road. The good first row makes the index 1 differ from
    // the task id 2.
    ExpectMazeRejected(std::vector<C>{C(1, 3, 3, 10, {1, 5}), C(2, 3, 3, 10, {5, 10})}, "row 1 (task id 2) shows its road's 10 yen off the road");
    ExpectMazeRejected(std::vector<C>{C(3, 3, 3, 20, {5})}, "row 0 (task id 3) road shows 20 yen, which is no coin or note");
    ExpectMazeRejected(std::vector<C>{C(3, 3, 3, 10, {})}, "row 0 (task id 3) other cells shows no money");
    using H = WorkMoneyCoinMatchMaze1PatternMaster;
    // The first four heaps are the right ones and each adds up to 10; the last four are wrong and
    // make 5, 6, 1 and 11. The fourth right heap is the largest, with ten pieces, and the limits
    // in the next calls are chosen around it.
    const H good(7, 10, {10}, {5, 5}, {5, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {5}, {5, 1}, {1}, {10, 1});
    EXPECT_NO_THROW(MoneyMazeRows::Check("Master/t", std::vector<H>{good}, 12));
    // The same row passes with room for 12 pieces and fails with 9, so the fault comes from the
    // limit alone.
    ExpectMazeRejected(std::vector<H>{good}, "row 0 (pattern id 7) right heap 4 has 10 pieces, more than a cell holds", 9);
    // The third wrong heap is {5, 5}, which makes the right amount. A child would be stopped at a
    // cell that is in fact right.
    ExpectMazeRejected(std::vector<H>{H(7, 10, {10}, {5, 5}, {5, 5}, {10}, {5}, {5, 1}, {5, 5}, {1})},
                       "row 0 (pattern id 7) wrong heap 3 adds up to 10 yen for 10", 12);
    ExpectMazeRejected(std::vector<H>{H(7, 10, {10}, {5, 1}, {5, 5}, {10}, {5}, {5, 1}, {1}, {1})},
                       "row 0 (pattern id 7) right heap 2 adds up to 6 yen for 10", 12);
    // A heap grid needs a right heap per road cell and a wrong one per other cell, four of each.
    using G = WorkGridMaze1PatternMaster;
    // Four road cells and four others use up the four right and four wrong heaps exactly, so this
    // is the largest grid that passes.
    EXPECT_NO_THROW(MoneyMazeRows::Check("Master/t", std::vector<G>{G(1, 4, 2, 0, 7, {1, 2, 3, 4, 0, 0, 0, 0})}));
    // The second grid has 3 x 3 = 9 cells with three on the road, which leaves six others for four
    // wrong heaps.
    ExpectMazeRejected(std::vector<G>{G(1, 4, 2, 0, 7, {1, 2, 3, 4, 0, 0, 0, 0}), G(2, 3, 3, 0, 8, {1, 2, 3, 0, 0, 0, 0, 0, 0})},
                       "row 1 (grid 2) has 6 cells off the road, more than the 4 wrong heaps");
    ExpectMazeRejected(std::vector<G>{G(3, 5, 1, 0, 4, {1, 2, 3, 4, 5})}, "row 0 (grid 3) has 5 road cells, more than the 4 right heaps");
}

// Does for the total checks what the maze helper above does for the maze checks; the row type
// picks the overload of Check.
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
    // This lone row also has too few totals in its mission, yet the message is about the 20 yen
    // piece, so the pieces are checked before the totals are counted.
    ExpectRejected(std::vector<C1>{C1(MissionNumber(1), {20})}, "row 0 (mission 1) shows 20 yen, which is no coin or note");

    using C2 = WorkMoneyCoinSelectCorrect2Master;
    // A zero is an empty place. Group 1 still shows its 1 yen and passes, while group 4 has
    // nothing but zeros and counts as no money.
    ExpectRejected(std::vector<C2>{C2(4, {1, 0}, {5}, {10}, {0, 0}, {50})}, "row 0 (task id 4) group 4 shows no money");
    ExpectRejected(std::vector<C2>{C2(4, {1}, {5}, {1}, {5}, {1})}, "row 0 (task id 4) has 2 different groups, fewer than three");
    // {1, 0} and {0, 1} are both 1 yen but count as two groups, which makes three with {5}. Equal
    // totals are not refused by this check; the test of the shipped rows asks for five different
    // ones.
    EXPECT_NO_THROW(MoneyTotalRows::Check("Master/t", std::vector<C2>{C2(4, {1, 0}, {0, 1}, {5}, {5}, {5})})) << "places differ entry by entry";

    // Two panels: a group that shows nothing or no coin; equal totals leave neither the larger.
    using S = WorkMoneyCoinSelectSameMaster;
    using L2 = WorkMoneyCoinSelectLarge2Master;
    // The first row passes although both its groups make 5 yen, since equal totals are allowed in
    // this work; the fault is the empty second group of the next row.
    ExpectRejected(std::vector<S>{S(1, {5}, {1, 1, 1, 1, 1}), S(2, {10}, {})}, "row 1 (task id 2) group 2 shows no money");
    ExpectRejected(std::vector<L2>{L2(3, {20}, {10})}, "row 0 (task id 3) group 1 shows 20 yen, which is no coin or note");
    // 10 and 5 + 5 are the same total. The larger-group work has no answer to that, while the
    // same-or-different work accepts these very groups below.
    ExpectRejected(std::vector<L2>{L2(1, {5}, {1}), L2(2, {10}, {5, 5})}, "row 1 (task id 2) has two groups of 10 yen, so neither is larger");
    EXPECT_NO_THROW(MoneyTotalRows::Check("Master/t", std::vector<S>{S(2, {10}, {5, 5})})) << "the same total is a same task";

    // The match work: the price's pieces and the wrong sets must be money, and a product must cost the price.
    using M = WorkMoneyCoinMatchMaster;
    // The one product costs 100 yen, so 100 is the single price the match rows below can be sold
    // at.
    const std::vector<WorkMoneyCoinMatchProductMaster> products{WorkMoneyCoinMatchProductMaster(1, 100, "1")};
    struct Case {
        M row;
        const char* message;
    };
    // The second case also has a price of 10, which no product costs, but the message names the 2
    // yen piece: the pieces and wrong sets are checked before a product is looked for. The third
    // case holds real coins only, so the missing 105 yen product is its one fault.
    for (const Case& c : {Case{M(5, {}, {}, {}, {}), "row 0 (task id 5) price shows no money"},
                          Case{M(5, {10}, {}, {2}, {}), "row 0 (task id 5) wrong set 2 shows 2 yen, which is no coin or note"},
                          Case{M(5, {100, 5}, {}, {}, {}), "row 0 (task id 5) costs 105 yen, which no product does"}}) {
        try {
            MoneyTotalRows::Check("Master/t", std::vector<M>{c.row}, products);
            ADD_FAILURE() << c.message << ": not rejected";
        } catch (const MasterDataException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Master/t: ") + c.message);
        }
    }
    // 50 + 50 finds the 100 yen product: the price is the sum of the pieces and need not be a
    // single coin.
    EXPECT_NO_THROW(MoneyTotalRows::Check("Master/t", std::vector<M>{M(5, {50, 50}, {}, {}, {})}, products)) << "empty wrong sets are fine";
}

}  // namespace
