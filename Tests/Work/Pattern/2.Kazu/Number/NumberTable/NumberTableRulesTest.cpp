// The shape-and-colour tables' rows and rules: the shape-field grid, the cells, the colour pairs, the
// derived columns of a count pattern, the load check (naming the row), the count orders that tell the
// two colours apart, and the wrong number of the second table.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable2/NumberTable2Controller.h"

namespace {

using namespace MyProject;
using NumberTable::NumberTable1Base;
namespace Utils1 = NumberTable::NumberTableUtils1;
using C = CommonSpriteColorType;

// Draws per random rule. For a fair choice of two, the chance that 200 draws miss one of them is 2
// to the power of -199, so a test may demand that both turn up.
constexpr int kDraws = 200;

TEST(NumberTableRules, TheShapeFieldGridFitsTheShapesSquareFirstAndTurnsHalfTheTime) {
    const std::vector<std::pair<std::vector<int>, std::pair<int, int>>> cases{
        {{1, 2}, {2, 1}}, {{3, 4}, {2, 2}}, {{5, 6}, {3, 2}}, {{7, 8, 9}, {3, 3}}, {{10, 11, 12}, {4, 3}}, {{13, 16}, {4, 4}}, {{17, 20}, {5, 4}}};
    for (const auto& [values, size] : cases)
        for (int value : values) {
            SCOPED_TRACE(value);
            // The base size has the larger side first and enough places for the shapes: 5 gives 3
            // by 2, six places for five shapes.
            EXPECT_EQ(Utils1::GetBaseShapeLayoutSize(value), size);
            std::set<std::pair<int, int>> seen;
            for (int k = 0; k < kDraws; ++k) seen.insert(Utils1::GetShapeLayoutSize(value));
            // For a square size such as 2 by 2 both entries are the same and the set holds one, so
            // a draw may then give nothing else. For 3 by 2 both turns must appear among the
            // draws, and no third size.
            const std::set<std::pair<int, int>> expected{size, {size.second, size.first}};
            EXPECT_EQ(seen, expected);
        }
}

TEST(NumberTableRules, CellIIsShapeIOverTwoInColourIModTwo) {
    // Shapes run slowest: index 2 is the second shape in the first colour. Anything that maps a
    // cell index back to its row and column depends on this order.
    const auto cells = Utils1::GetAllDatas({C::RED, C::BLUE}, {ShapeType::STAR, ShapeType::HEART});
    const std::array<Utils1::CellData, 4> expected{{{ShapeType::STAR, C::RED}, {ShapeType::STAR, C::BLUE}, {ShapeType::HEART, C::RED}, {ShapeType::HEART, C::BLUE}}};
    EXPECT_EQ(cells, expected);
}

TEST(NumberTableRules, TheColourPairsComeRoundAllNineteenBeforeAnyAgainAndTheShapesInTwos) {
    const auto& all = Utils1::ALL_COLOR_TYPES_ARRAY();
    for (const Utils1::ColorPair& pair : all) {
        for (C excluded : {C::BLACK, C::PINK, C::BROWN, C::GRAY}) EXPECT_TRUE(pair[0] != excluded && pair[1] != excluded);
        EXPECT_NE(pair[0], pair[1]);
    }
    // The pickers remember for the engine's run: a fresh one hands out all nineteen, then starts again
    // with another than the last.
    Platform::Engine engine;
    std::vector<const Utils1::ColorPair*> picks;
    // Keeps the addresses of the returned references, so picks are compared as entries of the
    // array and not by their colours. GetColorTypes has to return a reference into that array for
    // this to hold.
    for (int k = 0; k < 20; ++k) picks.push_back(&Utils1::GetColorTypes());
    for (const Utils1::ColorPair* pick : picks) EXPECT_TRUE(pick >= all.data() && pick < all.data() + all.size());
    // Nineteen different addresses among the first nineteen picks mean that no pair came twice
    // within the round.
    EXPECT_EQ(std::set<const Utils1::ColorPair*>(picks.begin(), picks.begin() + 19).size(), 19u);
    // Guards the seam between two rounds, where a new shuffle could otherwise open with the pair
    // that closed the last one.
    EXPECT_NE(picks[19], picks[18]);
    // Shape pairs are drawn afresh here, and only what must hold for any pair is tested: two
    // different shapes, neither of them NONE.
    for (int k = 0; k < kDraws; ++k) {
        const Utils1::ShapePair shapes = Utils1::GetShapeTypes();
        EXPECT_NE(shapes[0], shapes[1]);
        EXPECT_NE(shapes[0], ShapeType::NONE);
        EXPECT_NE(shapes[1], ShapeType::NONE);
    }
}

// A value that repeats is dropped altogether, not reduced to one: 1, 2, 2, 5 leaves 1 and 5. The
// values left keep their order, as 4, 1, 2, 3 shows, and an empty list means that the pattern has
// no distinct counts.
TEST(NumberTableRules, APatternDerivesItsCountsAndThoseFoundOnce) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> once;
    };
    const std::vector<Case> cases{{{3, 3, 3, 3}, {}}, {{1, 2, 2, 5}, {1, 5}}, {{2, 3, 3, 4}, {2, 4}}, {{2, 2, 3, 3}, {}}, {{4, 1, 2, 3}, {4, 1, 2, 3}}};
    for (const Case& c : cases) {
        // The total is 12 for all the cases although 1, 2, 2, 5 adds up to 10: the row takes its
        // total as given and derives these columns from the four counts alone. Checking the sum is
        // the work of CheckRows.
        const WorkNumberTable1PatternMaster row(12, c.counts[0], c.counts[1], c.counts[2], c.counts[3]);
        EXPECT_EQ(row.Counts(), c.counts);
        EXPECT_EQ(row.DistinctCounts(), c.once);
        EXPECT_EQ(row.HasDistinctCounts(), !c.once.empty());
    }
    // The shipped rows carry the same derived columns as a row built from their five columns.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped("number_table_1");
    const auto patterns = WorkNumberTable1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    // Without this an empty table would skip the loop below and the test would pass having
    // compared nothing.
    ASSERT_FALSE(patterns->All().empty());
    for (const WorkNumberTable1PatternMaster& p : patterns->All()) {
        const WorkNumberTable1PatternMaster built(p.TotalCount(), p.Count1(), p.Count2(), p.Count3(), p.Count4());
        EXPECT_EQ(p.Counts(), built.Counts()) << p.ToString();
        EXPECT_EQ(p.DistinctCounts(), built.DistinctCounts()) << p.ToString();
        EXPECT_EQ(p.HasDistinctCounts(), built.HasDistinctCounts()) << p.ToString();
    }
}

// One wired row per shape in ALL_SHAPE_TYPES, keyed by the id of that shape's sprite, which is the
// full set that the load check asks for.
std::vector<WorkWiredShapeSpritePatternMaster> WiredOfAllShapes() {
    std::vector<WorkWiredShapeSpritePatternMaster> out;
    for (ShapeType shape : Utils1::ALL_SHAPE_TYPES()) out.emplace_back(NumberTable1Base::ShapeRow(shape).ShapeSpriteId(), Platform::Color{1, 0, 0, 1}, 0.3f);
    return out;
}

TEST(NumberTableRules, TheLoadCheckRefusesRowsATableCannotAskNamingTheRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using Needs = NumberTable1Base::Needs;
    struct Case {
        std::vector<WorkNumberTable1PatternMaster> patterns;
        Needs needs;
        const char* fault;  // empty: accepted
    };
    // Meets all three needs at once: 3 + 2 + 2 + 1 is 8, the counts 3 and 1 are found once, and
    // the columns 3 over 2 and 2 over 1 differ.
    const WorkNumberTable1PatternMaster fits(8, 3, 2, 2, 1);
    // Apart from its fault a case is sound, so the message can only come from the rule meant. The
    // row with 10 does add up to 13, and fits stands beside it so that the total 8 is still
    // covered; 2, 2, 2, 2 adds up to 8 and fails only through the need set with it.
    const std::vector<Case> cases{
        {{fits}, {.hasField = true, .distinctCount = true, .distinctColumns = true}, ""},
        {{WorkNumberTable1PatternMaster(8, 3, 3, 1, 2)}, {}, "row 0 (3, 3, 1, 2): its counts add up to 9, not 8"},
        {{WorkNumberTable1PatternMaster(8, 0, 4, 2, 2)}, {}, "counts 0 in a cell"},
        {{WorkNumberTable1PatternMaster(13, 10, 1, 1, 1), fits}, {}, "counts 10 in a cell"},
        {{WorkNumberTable1PatternMaster(7, 3, 2, 1, 1)}, {}, "task id 4): no row of Master/p with the total 8"},
        {{WorkNumberTable1PatternMaster(8, 2, 2, 2, 2)}, {.distinctCount = true}, "with the total 8 and a count found once"},
        {{WorkNumberTable1PatternMaster(8, 2, 2, 2, 2)}, {.distinctColumns = true}, "four equal counts leave the two columns alike"},
    };
    // A single task, id 4 with the total 8. The cases lean on both numbers: the patterns must
    // offer a row with the total 8, and one message is expected to name the id.
    const std::vector<WorkNumberTable1Master> tasks{WorkNumberTable1Master(4, 8)};
    const std::vector<WorkWiredShapeSpritePatternMaster> wired = WiredOfAllShapes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(NumberTable1Base::CheckRows("Master/t", tasks, "Master/p", c.patterns, "Master/w", &wired, c.needs));
            continue;
        }
        try {
            NumberTable1Base::CheckRows("Master/t", tasks, "Master/p", c.patterns, "Master/w", &wired, c.needs);
            // Reached only if CheckRows returned without throwing. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            // Looks for the fault as a part of the message, so the wording around it may change
            // without breaking the test.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // A shape picture without its wired-shape row, or no rows at all: the headings are keyed through them
    // with or without a field.
    std::vector<WorkWiredShapeSpritePatternMaster> short_ = wired;
    // Takes away the last shape's row, so exactly one shape is left without a wired row.
    short_.pop_back();
    for (const Needs needs : {Needs{.hasField = true}, Needs{}}) {
        EXPECT_THROW(NumberTable1Base::CheckRows("Master/t", tasks, "Master/p", {fits}, "Master/w", &short_, needs), MasterDataException);
        EXPECT_THROW(NumberTable1Base::CheckRows("Master/t", tasks, "Master/p", {fits}, "Master/w", nullptr, needs), MasterDataException);
    }
}

TEST(NumberTableRules, EveryShippedRowPassesTheCheckOfItsWork) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using Needs = NumberTable1Base::Needs;
    // The needs follow from what the work asks: the fourth gives a number and wants its cell, so
    // some count must be found once, and the fifth tells colours by their columns, so those must
    // differ. The third and fourth have no field of shapes.
    const std::vector<std::pair<std::string, Needs>> works{{"number_table_1", {.hasField = true}},
                                                           {"number_table_2", {.hasField = true}},
                                                           {"number_table_3", {}},
                                                           {"number_table_4", {.distinctCount = true}},
                                                           {"number_table_5", {.hasField = true, .distinctColumns = true}}};
    for (const auto& [workId, needs] : works) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const auto tasks = WorkNumberTable1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
        const auto patterns = WorkNumberTable1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
        const auto wired = WorkWiredShapeSpritePatternMaster::LoadTableObject(shipped.Row().TablePath("wired"));
        // The tables hold shipped data, so a row edited into a state that its work cannot ask
        // fails here, with the work's id in the trace.
        EXPECT_NO_THROW(NumberTable1Base::CheckRows("tasks", tasks->All(), "patterns", patterns->All(), "wired", &wired->All(), needs));
        ASSERT_EQ(tasks->All().size(), 50u);
        // The shape fields are laid out for at most twelve shapes.
        if (needs.hasField) {
            for (const WorkNumberTable1Master& task : tasks->All()) EXPECT_LE(task.TotalCount(), 12) << task.TaskId();
        }
    }
}

TEST(NumberTableRules, TheColourHeadingCountsAreShuffledSoTheTwoColumnsDiffer) {
    // The first list has alike columns as it stands, so it must be reordered. In 1, 1, 1, 4 the
    // single 4 makes the columns differ in any order.
    for (const std::vector<int>& counts : {std::vector<int>{2, 2, 3, 3}, std::vector<int>{1, 1, 1, 4}, std::vector<int>{5, 1, 2, 3}}) {
        std::set<std::vector<int>> seen;
        for (int k = 0; k < kDraws; ++k) {
            std::vector<int> order = NumberTable1Base::ShuffleDistinctColumns(counts);
            EXPECT_TRUE(NumberTable1Base::HasDistinctColumns(order));
            // The shuffle may only move the counts; a changed value would no longer match the
            // pattern's total.
            EXPECT_TRUE(std::ranges::is_permutation(order, counts));
            seen.insert(order);
        }
        // More than one order has to turn up, or a function that returned one fixed valid order
        // would pass.
        EXPECT_GT(seen.size(), 1u);
    }
    // 2, 3 over 2, 3 in both columns: each colour has two of the first shape and three of the second.
    EXPECT_FALSE(NumberTable1Base::HasDistinctColumns({2, 2, 3, 3}));
    // The columns are 2 over 3 and 3 over 2. The same two numbers in another order are enough,
    // because the rows belong to different shapes.
    EXPECT_TRUE(NumberTable1Base::HasDistinctColumns({2, 3, 3, 2}));
    // With four equal counts no order tells the columns apart, so the call must throw and not hand
    // back an order. The load check refuses such a pattern beforehand when distinctColumns is set.
    EXPECT_THROW(NumberTable1Base::ShuffleDistinctColumns({3, 3, 3, 3}), Platform::InvalidOperationException);
}

// For 1 only 2 is left, because 0 is ruled out. At the upper end 9 may become 10, although the
// load check refuses 10 as a true count, so a cell showing the wrong number needs room for two
// digits.
TEST(NumberTableRules, TheWrongNumberIsOneOffTheTrueCountAndNeverZero) {
    const std::vector<std::pair<int, std::set<int>>> cases{{1, {2}}, {4, {3, 5}}, {9, {8, 10}}};
    for (const auto& [count, expected] : cases) {
        std::set<int> seen;
        for (int k = 0; k < kDraws; ++k) seen.insert(NumberTable::NumberTable2::NumberTable2Controller::WrongCount(count));
        EXPECT_EQ(seen, expected) << count;
    }
}

}  // namespace
