// The formula works' draws and judging on small tables of rows made here: which rows a screen may
// show together, what a symbol card is right on, the tap order of the largest result first and the
// wrong result shown one off.
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula2/NumberFormula2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula3/NumberFormula3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula4/NumberFormula4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula5/NumberFormula5Controller.h"

namespace MyProject {
namespace {

using NumberFormulaUtils::Formula;
using NumberFormulaUtils::Formulas;
using Row = WorkNumberFormula1FormulaMaster;

// Repeats for the tests of random draws. They give a forbidden result many chances to appear, and
// make it all but certain that an outcome expected at least once turns up.
constexpr int kDraws = 400;

// The result is computed from the operands, so rows made here are always true formulas. The last
// argument marks a subtraction.
Row Plus(int a, int b) { return Row(a, b, a + b, false); }
Row Minus(int a, int b) { return Row(a, b, a - b, true); }

// The pointers refer to the caller's vector and keep its order. That vector must outlive them and
// must not grow afterwards, as a reallocation would leave them dangling.
Formulas Pointers(const std::vector<Row>& rows) {
    Formulas out;
    for (const Row& row : rows) out.push_back(&row);
    return out;
}

// Compares the operands in order and ignores symbol and result: 4 + 0 and 4 - 0 are the same
// numbers, while 2 + 3 and 3 + 2 are not.
bool SameNumbers(Formula a, Formula b) { return a->FirstNumber() == b->FirstNumber() && a->SecondNumber() == b->SecondNumber(); }

// Fits goes by arithmetic and not by the symbol stored in the row. For 2 and 3 with result 5, plus
// gives 5 and fits, while minus gives -1 and does not.
TEST(NumberFormulaDraws, ASymbolIsRightWhereItMakesTheFormulaTrue) {
    struct Case {
        Row row;
        bool plusFits, minusFits;
    };
    const Case cases[] = {
        {Plus(2, 3), true, false},
        {Minus(8, 3), false, true},
        // With 0 both give the result, whatever symbol the row was written with.
        {Plus(4, 0), true, true},
        {Minus(4, 0), true, true},
        {Minus(0, 0), true, true},
        // A first number of 0 does not: 0 - 4 is not 4.
        {Plus(0, 4), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row.FirstNumber()) + c.row.Symbol() + std::to_string(c.row.SecondNumber()));
        EXPECT_EQ(NumberFormulaUtils::Fits(c.row, "+"), c.plusFits);
        EXPECT_EQ(NumberFormulaUtils::Fits(c.row, "-"), c.minusFits);
    }
}

TEST(NumberFormulaDraws, OnlyTheFirstWorkDrawsFromTheFirstTable) {
    // The id has to match as a whole. number_formula_10 and number_formula_1_1 both begin with the
    // first work's id and would slip through a prefix comparison.
    const std::map<std::string, bool> cases{{"number_formula_1", true}, {"number_formula_2", false}, {"number_formula_5", false},
                                            {"number_formula_10", false}, {"number_formula_1_1", false}, {"", false}};
    for (const auto& [id, first] : cases) EXPECT_EQ(NumberFormulaUtils::IsFirstTable(WorkId(id)), first) << id;
}

TEST(NumberFormulaDraws, APartnerHasTheResultAndOtherNumbersNeverTheSameNumbers) {
    // 4 - 0 has 4 + 0's numbers; only 3 + 1 and 5 - 1 partner it.
    const std::vector<Row> rows{Plus(4, 0), Minus(4, 0), Plus(3, 1), Minus(5, 1), Plus(2, 2) /* a result 4 too */, Plus(1, 1)};
    const Formulas all = Pointers(rows);
    std::set<Formula> seen;
    for (int k = 0; k < kDraws; ++k) {
        Formula partner = NumberFormulaUtils::PartnerOf(all, rows[0]);
        // Fatal, since the partner is dereferenced right after. PartnerOf returns null when no row
        // qualifies, as the last check of this test shows.
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(partner->ResultNumber(), 4);
        EXPECT_FALSE(SameNumbers(partner, &rows[0]));
        seen.insert(partner);
    }
    // Equality proves two things: nothing outside the set was drawn, and 3 + 1, 5 - 1 and 2 + 2
    // all came up. The row itself, 4 - 0 with its equal numbers and 1 + 1 with its result of 2
    // stay out.
    EXPECT_EQ(seen, (std::set<Formula>{&rows[2], &rows[3], &rows[4]}));
    EXPECT_EQ(NumberFormulaUtils::PartnerOf(all, rows[5]), nullptr) << "1 + 1 has no other row of 2";
}

TEST(NumberFormulaDraws, TheLoadChecksNameTheTableAndTheRowAtFault) {
    // 2 + 3 and 3 + 2 partner each other, as they share the result 5 with different operands. That
    // leaves the 4 + 0 and 4 - 0 rows as the only ones at fault.
    const std::vector<Row> lonely{Plus(2, 3), Plus(3, 2), Plus(4, 0), Minus(4, 0)};
    try {
        NumberFormulaUtils::CheckPartners(Pointers(lonely), "Master/formulas");
        FAIL() << "4 + 0 and 4 - 0 share their numbers: neither has a partner";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/formulas"), std::string::npos) << e.what();
        // The message must carry the formula of the first row without a partner, written out in
        // full, so that it can be found in the table.
        EXPECT_NE(std::string(e.what()).find("4 + 0 = 4"), std::string::npos) << e.what();
    }
    EXPECT_THROW(NumberFormulaUtils::CheckResults(Pointers(lonely), 3, "Master/formulas"), Platform::InvalidOperationException)
        << "two results (5 and 4) for a screen of three";
    // Two rows cannot fill a screen of three. The temporary vector lives until the end of the full
    // expression, so the pointers into it hold during the call.
    EXPECT_THROW(NumberFormulaUtils::CheckCount(Pointers({Plus(1, 1), Plus(1, 2)}), 3, "Master/formulas"), Platform::InvalidOperationException);

    // The results are 5, 5, 2, 2, 7, 7: each row has a partner with other operands, and there are
    // three different results, just enough for a screen of three.
    const std::vector<Row> good{Plus(2, 3), Minus(6, 1), Plus(1, 1), Minus(3, 1), Plus(4, 3), Plus(3, 4)};
    EXPECT_NO_THROW(NumberFormulaUtils::CheckPartners(Pointers(good), "Master/formulas"));
    EXPECT_NO_THROW(NumberFormulaUtils::CheckResults(Pointers(good), 3, "Master/formulas"));
}

TEST(NumberFormulaDraws, DistinctResultsGiveEveryResultTheSameChanceHoweverManyRowsCarryIt) {
    // Nine rows of 10 and one of 2: drawn by rows, 2 would come one time in ten.
    std::vector<Row> rows;
    // 1 + 9 up to 9 + 1, nine rows that all give 10.
    for (int a = 1; a <= 9; ++a) rows.push_back(Plus(a, 10 - a));
    rows.push_back(Plus(1, 1));
    // Taken only after the last push_back, because a growing vector may move its rows.
    const Formulas all = Pointers(rows);
    int twos = 0;
    constexpr int kMany = 2000;
    // The comparison adds 1 for each draw of the 2 and 0 otherwise.
    for (int k = 0; k < kMany; ++k) twos += NumberFormulaUtils::RandomFormulasOfDistinctResults(all, 1).front()->ResultNumber() == 2;
    // With two results the 2 should come about 1000 times in 2000. The bounds of 800 and 1200 are
    // nearly nine standard deviations away, so chance does not fail the test, while drawing by
    // rows would give about 200.
    EXPECT_GT(twos, kMany * 4 / 10);
    EXPECT_LT(twos, kMany * 6 / 10);

    rows.push_back(Minus(9, 2));
    // Built anew, since the push_back above may have moved the rows that the earlier pointers
    // refer to. The new row adds a third result, 7.
    const Formulas three = Pointers(rows);
    for (int k = 0; k < kDraws; ++k) {
        const Formulas drawn = NumberFormulaUtils::RandomFormulasOfDistinctResults(three, 3);
        ASSERT_EQ(drawn.size(), 3u);
        // Three results are asked for and three exist, so each draw must hold all of them, in any
        // order.
        EXPECT_EQ((std::set<int>{drawn[0]->ResultNumber(), drawn[1]->ResultNumber(), drawn[2]->ResultNumber()}), (std::set<int>{10, 2, 7}));
    }
}

TEST(NumberFormulaDraws, PairsAreTwoFirstRowsEachBesideAPartner) {
    const std::vector<Row> rows{Plus(2, 3), Plus(3, 2), Minus(6, 1), Plus(1, 1), Minus(3, 1)};
    const Formulas all = Pointers(rows);
    bool sharedResult = false;
    for (int k = 0; k < kDraws; ++k) {
        // The list is flat: 0 and 1 are the first pair, 2 and 3 the second, with the first row of
        // each pair at the even index.
        const Formulas f = NumberFormula3::NumberFormula3Controller::DrawPairs(all);
        ASSERT_EQ(f.size(), 4u);
        // Compares pointers, so it is about rows and not about results. 2 + 3 beside 3 + 2 and 3 +
        // 2 beside 6 - 1 is a valid draw, even though 3 + 2 appears twice.
        EXPECT_NE(f[0], f[2]) << "two distinct first rows";
        for (int pair : {0, 2}) {
            EXPECT_EQ(f[pair]->ResultNumber(), f[pair + 1]->ResultNumber());
            EXPECT_FALSE(SameNumbers(f[pair], f[pair + 1]));
        }
        // Three rows give 5 and two give 2, so 4 of the 10 possible pairs of first rows share a
        // result. That should show up well within the repeats.
        sharedResult = sharedResult || f[0]->ResultNumber() == f[2]->ResultNumber();
    }
    EXPECT_TRUE(sharedResult) << "both pairs may share one result";
}

TEST(NumberFormulaDraws, TheRightColumnMatchesEachLeftFormulaOnceInItsOwnOrder) {
    // Three rows give 5, two give 2 and three give 7. With exactly three results, each draw has to
    // use all of them, and each has a row to spare for the right column.
    const std::vector<Row> rows{Plus(2, 3), Plus(3, 2), Minus(6, 1), Plus(1, 1), Minus(3, 1), Plus(4, 3), Minus(9, 2), Plus(6, 1)};
    const Formulas all = Pointers(rows);
    bool reordered = false;
    for (int k = 0; k < kDraws; ++k) {
        const auto columns = NumberFormula2::NumberFormula2Controller::DrawColumns(all);
        ASSERT_EQ(columns.left.size(), 3u);
        ASSERT_EQ(columns.right.size(), 3u);
        // Multisets ignore the order but count repeats, so a right column of 5, 5, 2 would not
        // pass for a left one of 5, 2, 7.
        std::multiset<int> left, right;
        for (Formula f : columns.left) left.insert(f->ResultNumber());
        for (Formula f : columns.right) right.insert(f->ResultNumber());
        EXPECT_EQ(std::set<int>(left.begin(), left.end()).size(), 3u) << "the left formulas never share a result";
        EXPECT_EQ(left, right) << "each right formula matches exactly one left one";
        // No formula may face itself or a row with the same operands and result. Equal operands
        // with different results would be allowed, as they cannot be matched with each other.
        for (Formula l : columns.left)
            for (Formula r : columns.right) EXPECT_FALSE(l == r || (l->ResultNumber() == r->ResultNumber() && SameNumbers(l, r)));
        // Compares only the top entries. One draw in which they differ is enough to show that the
        // right column does not simply follow the left.
        reordered = reordered || columns.left[0]->ResultNumber() != columns.right[0]->ResultNumber();
    }
    EXPECT_TRUE(reordered);
}

TEST(NumberFormulaDraws, TheLargestResultComesFirstAndAPickedOneIsNeitherMissNorProgress) {
    using Order = NumberFormula4::NumberFormula4Controller::PickOrder;
    using Tap = NumberFormula4::NumberFormula4Controller::Tap;
    const std::vector<Row> rows{Plus(3, 4), Minus(5, 2), Plus(1, 4)};  // results 7, 3, 5 in panel order
    const Formulas panels = Pointers(rows);
    // The order to pick is 7, 5, 3, which is panels 0, 2, 1, so neither the panel order nor its
    // reverse would pass the taps below.
    Order order(panels);
    EXPECT_EQ(order.Take(panels[1]), Tap::Wrong) << "3 before 7";
    EXPECT_EQ(order.Take(panels[0]), Tap::Right) << "a wrong tap changed the order";
    // A repeated tap has its own outcome, so a caller can tell it from a miss. The next tap shows
    // that it did not move the order on either: 5 is still due.
    EXPECT_EQ(order.Take(panels[0]), Tap::AlreadyPicked);
    EXPECT_EQ(order.Take(panels[1]), Tap::Wrong) << "3 before 5";
    EXPECT_EQ(order.Take(panels[2]), Tap::Right);
    EXPECT_FALSE(order.IsDone());
    EXPECT_EQ(order.Take(panels[2]), Tap::AlreadyPicked);
    EXPECT_EQ(order.Take(panels[1]), Tap::Right);
    EXPECT_TRUE(order.IsDone());
}

TEST(NumberFormulaDraws, TheWrongResultIsOneOffAndStaysStrictlyInsideTheBounds) {
    struct Case {
        int result, lower, upper;
        std::vector<int> shown;
    };
    // The candidates are result - 1 and result + 1, kept only if strictly between the bounds. For
    // 1 in 0-10 they are 0 and 2, and 0 lies on the bound, so 2 remains. For 10 in 11-20 they are
    // 9 and 11, and neither is inside.
    const Case cases[] = {
        {0, 0, 10, {1}},   {1, 0, 10, {2}},   {9, 0, 10, {8}},   {10, 0, 10, {9}},   {2, 0, 10, {1, 3}}, {8, 0, 10, {7, 9}},
        {11, 11, 20, {12}}, {12, 11, 20, {13}}, {19, 11, 20, {18}}, {20, 11, 20, {19}}, {15, 11, 20, {14, 16}},
        // Outside the bounds nothing qualifies: shown as is, it would be a true formula.
        {10, 11, 20, {}},  {21, 11, 20, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormula5::NumberFormula5Controller::WrongResults(c.result, c.lower, c.upper), c.shown)
            << c.result << " in " << c.lower << "-" << c.upper;
}

TEST(NumberFormulaDraws, TheWrongPanelIsNeverATrueFormulaAndWithoutOneThatCanBeTheDrawFails) {
    // Between 11 and 20, 10 and 7 cannot be moved one off; only 12 + 0 can be the wrong panel.
    const std::vector<Row> rows{Plus(5, 5), Minus(10, 0), Plus(3, 4), Plus(12, 0)};
    const Formulas all = Pointers(rows);
    for (int k = 0; k < kDraws; ++k) {
        // Cycles the wrong panel through all three positions.
        const int wrong = k % 3;
        const auto draw = NumberFormula5::NumberFormula5Controller::DrawFormulas(all, wrong, 11, 20, "t");
        ASSERT_EQ(draw.formulas.size(), 3u);
        EXPECT_EQ(std::set<Formula>(draw.formulas.begin(), draw.formulas.end()).size(), 3u);
        // The only row that can be moved must land at the requested index, wherever that is, and
        // the other two panels are filled from the rest.
        EXPECT_EQ(draw.formulas[static_cast<size_t>(wrong)], &rows[3]);
        // For 12 the candidates are 11, which lies on the bound, and 13, so 13 is the only result
        // that can be shown.
        EXPECT_EQ(draw.shownResult, 13);
    }
    const std::vector<Row> none{Plus(5, 5), Minus(10, 0), Plus(3, 4)};
    // There are enough rows for three panels, but their results 10, 10 and 7 have no neighbour
    // strictly between 11 and 20, so the draw throws instead of showing a true formula as the
    // wrong one.
    EXPECT_THROW(NumberFormula5::NumberFormula5Controller::DrawFormulas(Pointers(none), 1, 11, 20, "t"), Platform::InvalidOperationException);
    // The opposite shortage: 12 and 14 could both be shown one off, but two rows cannot fill three
    // panels.
    EXPECT_THROW(NumberFormula5::NumberFormula5Controller::DrawFormulas(Pointers({Plus(6, 6), Plus(7, 7)}), 1, 11, 20, "t"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
