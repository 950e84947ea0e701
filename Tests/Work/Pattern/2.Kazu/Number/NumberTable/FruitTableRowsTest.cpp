// The fruit tables' counts and task rows: a total splits only into counts the table can show (never
// above the row's largest count, different where the screen needs one answer), a total without such a
// split fails by name instead of drawing forever, the load check refuses such rows and rows whose
// number questions lack two other choices, and every shipped task passes its screen's check.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/CommonSpriteMainColorMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable2Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils2.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable11/NumberTable11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable12/FruitTableNumberCoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable13/FruitTableFruitCoreController.h"

namespace {

using namespace MyProject;
using NumberTable::FruitRowRule;
using NumberTable::NumberTableUtils2;
using Pair = std::pair<int, int>;

// Compares the drawn counts with hand-written splits. Pairs are ordered, so 3 and 7 is a different
// split from 7 and 3. With 10 fruits and at most 7 in a row, the other row needs at least 3, which
// gives the range from 3 to 7.
TEST(FruitTableCounts, EveryDrawIsOneOfTheSplitsTheTotalAllows) {
    struct Case {
        int total, most;
        bool canSame;
        std::set<Pair> splits;
    };
    const std::vector<Case> cases{
        {10, 7, false, {{3, 7}, {4, 6}, {6, 4}, {7, 3}}},
        {10, 7, true, {{3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}}},
        // Not above the largest count: the draw runs from 1 to T - 2 only.
        {5, 9, false, {{1, 4}, {4, 1}, {2, 3}, {3, 2}}},
        {7, 5, true, {{2, 5}, {3, 4}, {4, 3}, {5, 2}}},
        {3, 5, false, {{1, 2}, {2, 1}}},
        {4, 2, true, {{2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " of at most " + std::to_string(c.most) + (c.canSame ? ", equal allowed" : ""));
        std::set<Pair> seen;
        // No case has more than five splits, so 400 draws give each of them ample chance to turn
        // up.
        for (int draw = 0; draw < 400; ++draw) {
            const Pair counts = NumberTableUtils2::GetFruitCounts(c.total, c.most, c.canSame);
            // Stops at the first draw outside the list, while the comparison after the loop
            // catches a split that never comes up.
            ASSERT_TRUE(c.splits.count(counts)) << counts.first << " and " << counts.second;
            seen.insert(counts);
        }
        EXPECT_EQ(seen, c.splits);
    }
}

TEST(FruitTableCounts, ATotalWithoutASplitFailsNamingIt) {
    // 2 leaves only 1 and 1 outside the draw; above twice the largest, one part runs past it; twice the
    // largest allows only equal parts.
    const std::vector<std::pair<Pair, bool>> cases{{{2, 5}, true}, {{1, 5}, true}, {{11, 5}, true}, {{10, 5}, false}};
    for (const auto& [totalMost, canSame] : cases) {
        const auto [total, most] = totalMost;
        // The list of splits and the draw must agree: where the list is empty, the draw has to
        // throw and name the total.
        EXPECT_TRUE(NumberTableUtils2::FruitSplits(total, most, canSame).empty()) << total;
        try {
            NumberTableUtils2::GetFruitCounts(total, most, canSame);
            ADD_FAILURE() << "no failure for " << total;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("total " + std::to_string(total)), std::string::npos) << e.what();
        }
    }
    // The same 10 with at most 5 that fails above has exactly one split once equal counts are
    // allowed.
    EXPECT_EQ(NumberTableUtils2::GetFruitCounts(10, 5, true), (Pair{5, 5}));
}

TEST(FruitTableColors, AFruitTakesTheColourOfItsFirstRowAndOneWithoutARowFailsNamingIt) {
    // Id 101 is listed twice with different colours, so the red of 0.9 shows that the earlier row
    // wins over the later one with 0.0.
    const std::vector<CommonSpriteMainColorMaster> rows{CommonSpriteMainColorMaster("101", 0.9f, 0.2f, 0.2f, 1.0f),
                                                        CommonSpriteMainColorMaster("102", 1.0f, 0.6f, 0.1f, 1.0f),
                                                        CommonSpriteMainColorMaster("101", 0.0f, 0.0f, 1.0f, 1.0f)};
    const Platform::Color apple = NumberTableUtils2::MainColor("Master/c", rows, "101");
    EXPECT_FLOAT_EQ(apple.r, 0.9f);
    EXPECT_FLOAT_EQ(apple.b, 0.2f);
    try {
        // No row has the id 109. The message must name both the table path and the id, so that the
        // gap can be found in the data.
        NumberTableUtils2::MainColor("Master/c", rows, "109");
        ADD_FAILURE() << "no failure";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/c"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("109"), std::string::npos) << e.what();
    }
}

TEST(FruitTableRows, TheLoadCheckRefusesRowsAScreenCannotPlay) {
    // The first value says whether the two rows may hold equal counts, the second which number
    // question needs other choices beside its answer. Building allows equal counts, while the
    // fruit questions need one row to stand out.
    const FruitRowRule build{true, FruitRowRule::Choices::None};
    const FruitRowRule count{true, FruitRowRule::Choices::Count};
    const FruitRowRule fruit{false, FruitRowRule::Choices::None};
    const FruitRowRule difference{false, FruitRowRule::Choices::Difference};
    struct Case {
        std::vector<int> totals;
        int most;
        FruitRowRule rule;
        bool isRefused;
        const char* why;
    };
    // The same data can pass one screen and fail another: 10 with at most 5 splits only into 5 and
    // 5, which can be built but gives a fruit question no single answer. Where the rule asks for
    // choices, a valid split is not enough, because the answer also needs two other numbers beside
    // it.
    const std::vector<Case> cases{
        {{3, 4, 10}, 5, build, false, "equal counts may be built"},
        {{10}, 5, fruit, true, "5 and 5 is the only split"},
        {{9}, 5, fruit, false, "4 and 5"},
        {{2}, 5, build, true, "1 and 1 is never drawn"},
        {{}, 5, build, true, "no total"},
        {{4}, 0, build, true, "no cell"},
        {{150}, 101, build, true, "101 has no voice"},
        {{4}, 4, count, true, "a count of 2 leaves only 3 between 1 and 4"},
        {{4, 7}, 5, count, false, "two other counts beside each"},
        {{19}, 10, difference, false, "differences 1"},
        {{12}, 11, difference, true, "11 and 1 differ by 10: only 8 lies below 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The first row is playable under all four rules, as the accepted cases show, so a refusal
        // can only come from the second. That also tests the position in the message: rows count
        // from 0, so the second is row 1, with task id 7.
        const std::vector<WorkNumberTable2Master> rows{WorkNumberTable2Master(1, {3}, 5, true), WorkNumberTable2Master(7, c.totals, c.most, false)};
        if (!c.isRefused) {
            EXPECT_NO_THROW(NumberTable::CheckFruitRows("Master/t", rows, c.rule));
            continue;
        }
        try {
            NumberTable::CheckFruitRows("Master/t", rows, c.rule);
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            // The refusal is a MasterDataException, unlike the InvalidOperationException of a
            // failed draw, and it must name the table, the row and the task id.
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 7)"), std::string::npos) << e.what();
        }
    }
}

TEST(FruitTableRows, EveryShippedTaskPassesItsScreensCheckAndEveryFruitHasAColour) {
    // Set up ahead of the first load and kept until the end of the test, so the tables below are
    // read from the shipped data.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Works 13 and 14 share a controller with one fixed rule. Works 12 and 15 share another whose
    // rule depends on the work's row, so it is derived from the shipped row here.
    const std::map<std::string, FruitRowRule> rules{
        {"number_table_11", NumberTable::NumberTable11::NumberTable11Controller::RULE},
        {"number_table_12", NumberTable::NumberTable12::FruitTableNumberCoreController::RuleOf(TestSupport::ShippedWorkRow("number_table_12").Row())},
        {"number_table_13", NumberTable::NumberTable13::FruitTableFruitCoreController::RULE},
        {"number_table_14", NumberTable::NumberTable13::FruitTableFruitCoreController::RULE},
        {"number_table_15", NumberTable::NumberTable12::FruitTableNumberCoreController::RuleOf(TestSupport::ShippedWorkRow("number_table_15").Row())},
    };
    // Pins the two derived rules first. If one came out with the wrong kind of choices, the check
    // of the tasks below would test the wrong condition and could still pass.
    EXPECT_EQ(rules.at("number_table_12").choices, FruitRowRule::Choices::Count);
    EXPECT_EQ(rules.at("number_table_15").choices, FruitRowRule::Choices::Difference);
    for (const auto& [workId, rule] : rules) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const std::string& path = shipped.Row().TablePath("tasks");
        const auto table = WorkNumberTable2Master::LoadTableObject(path);
        // The path is passed along with the rows so that a refusal names the table it came from.
        EXPECT_NO_THROW(NumberTable::CheckFruitRows(path, table->All(), rule));
        std::set<int> ids;
        for (const auto& row : table->All()) ids.insert(row.TaskId());
        // Each id from 1 to 50 must be present, and a gap is reported by its number. Repeated ids
        // and ids above 50 do not fail this check.
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;

        const std::string& colorPath = shipped.Row().TablePath("colors");
        const auto colors = CommonSpriteMainColorMaster::LoadTableObject(colorPath);
        // Each fruit needs two entries: a colour in this work's own table, where a gap throws, and
        // a row in the shared sprite catalogue, where a gap gives null.
        for (const std::string& id : NumberTableUtils2::CommonSpriteIds()) {
            EXPECT_NO_THROW(NumberTableUtils2::MainColor(colorPath, colors->All(), id)) << id;
            EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId(id), nullptr) << id;
        }
    }
}

}  // namespace
