/*
 * Checks how a layout is picked for a number of items, first on small tables built in the test and
 * then on the shipped one. Deck turns each draw into a name, so its tests compare plain strings;
 * the ShippedTable tests go through the static and async loaders. A drawn layout stays out of the
 * deck until a refill, so a result depends on the draws before it and the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderUnique2.h"

namespace MyProject {
namespace {

// Points fill the grid row by row: three points in two columns are (0, 0), (1, 0) and (0, 1). The
// column count divides, so it must not be 0; row is passed on without being checked against the
// points.
CommonLayoutMaster Layout(int number, const std::string& name, int column, int row) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < number; ++i) points.emplace_back(static_cast<float>(i % column), static_cast<float>(i / column));
    return CommonLayoutMaster(number, name, column, row, points);
}

// A deck over rows of the test's own.
struct Deck {
    explicit Deck(std::vector<CommonLayoutMaster> r) : rows(std::move(r)) {}
    std::vector<CommonLayoutMaster> rows;
    // The lambda holds this, so a copied or moved Deck would still read the rows of the first one.
    // The return type is spelled out as a reference because the lambda would otherwise return a
    // copy of the rows, not the table Draw checks against.
    CommonLayoutLoaderUnique2 deck{[this]() -> const std::vector<CommonLayoutMaster>& { return rows; }};
    // A limit of -1 leaves columns or rows unbounded, and an empty string stands for no layout
    // drawn.
    std::string Draw(int number, int maxColumn = -1, int maxRow = -1, std::vector<std::string> exclude = {}) {
        const CommonLayoutMaster* drawn = deck.Load(CommonLayoutMasterArgs(number, maxColumn, maxRow, std::move(exclude)));
        if (!drawn) return "";
        EXPECT_TRUE(drawn >= rows.data() && drawn < rows.data() + rows.size()) << "a row of the table, not the deck's copy";
        return drawn->FileName();
    }
};

TEST(CommonLayoutLoaderUnique2, NoLayoutComesBackBeforeTheDeckIsRefilledNorRightAfterIt) {
    Deck d({Layout(4, "A", 2, 2), Layout(3, "three", 3, 1), Layout(4, "B", 4, 1), Layout(4, "C", 2, 2), Layout(4, "D", 2, 2)});
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> drawn;
        std::string last;
        for (int i = 0; i < 4; ++i) {
            last = d.Draw(4);
            EXPECT_TRUE(drawn.insert(last).second) << "drawn twice in one deck: " << last;
        }
        EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C", "D"}));
        // The deck is used up for four: the refill must still avoid the one just drawn.
        const std::string afterRefill = d.Draw(4);
        EXPECT_NE(afterRefill, last);
        // These three and the draw above use up the refill (4 + 1 + 3 is two full decks of four),
        // so the next round can again expect all four names.
        for (int i = 0; i < 3; ++i) d.Draw(4);
    }
}

TEST(CommonLayoutLoaderUnique2, OneFittingLayoutRepeatsAndTwoAlternate) {
    Deck one({Layout(4, "A", 2, 2), Layout(4, "wide", 4, 1), Layout(5, "five", 3, 2)});
    // Only A is a layout of four within 2 x 2, so the rule against repeating the last layout has
    // to give way.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(one.Draw(4, 2, 2), "A");
    Deck two({Layout(4, "A", 2, 2), Layout(4, "B", 2, 2), Layout(4, "wide", 4, 1)});
    // The limit of three columns rules out wide and leaves two layouts; avoiding the last one
    // through every refill then forces them to alternate.
    std::string previous = two.Draw(4, 3, 2);
    for (int i = 0; i < 12; ++i) {
        const std::string next = two.Draw(4, 3, 2);
        EXPECT_NE(next, previous) << i;
        EXPECT_TRUE(next == "A" || next == "B");
        previous = next;
    }
    // Exclusions hold through refills.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(two.Draw(4, -1, -1, {"A", "B"}), "wide");
}

TEST(CommonLayoutLoaderUnique2, ACountOfZeroLeavesTheDeckAloneAndAnImpossibleAskIsAnError) {
    Deck d({Layout(2, "A", 2, 1), Layout(2, "B", 1, 2), Layout(3, "C", 3, 1)});
    const std::string first = d.Draw(2);
    const int remaining = d.deck.RemainingCount();
    EXPECT_EQ(d.Draw(0), "");
    EXPECT_EQ(d.deck.RemainingCount(), remaining);
    EXPECT_EQ(d.deck.LastUsedName(), first);
    struct Case { int number, maxColumn, maxRow; std::vector<std::string> exclude; };
    // In turn: no layout holds four, the only three needs three columns, both twos are excluded,
    // and a negative count throws where 0 gives nothing.
    for (const Case& c : {Case{4, -1, -1, {}}, Case{3, 2, -1, {}}, Case{2, -1, -1, {"A", "B"}}, Case{-1, -1, -1, {}}}) {
        SCOPED_TRACE(c.number);
        EXPECT_THROW(d.Draw(c.number, c.maxColumn, c.maxRow, c.exclude), Platform::InvalidOperationException);
    }
    // A failed ask does not spoil the deck.
    EXPECT_NE(d.Draw(2), "");
}

struct ShippedTable : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the root is set before the
    // engine exists and outlasts it.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
};

TEST_F(ShippedTable, TheSharedDeckFitsTheGridKeepsTheOrderOfCountsAndSkipsTheNamedLayouts) {
    const ColumnRowData grid(4, 3);
    const std::vector<int> counts{6, 2, 9, 6};
    const std::vector<const CommonLayoutMaster*> layouts = CommonLayoutLoaderStatic::Load(counts, grid);
    ASSERT_EQ(layouts.size(), counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        ASSERT_NE(layouts[i], nullptr);
        EXPECT_EQ(layouts[i]->Number(), counts[i]);
        EXPECT_LE(layouts[i]->Column(), 4);
        EXPECT_LE(layouts[i]->Row(), 3);
    }
    EXPECT_NE(layouts[0], layouts[3]) << "one deck: two sixes in one call differ";
    EXPECT_EQ(CommonLayoutLoaderStatic::Load(std::vector<char>(5), grid)->Number(), 5) << "a list asks for its count";
    EXPECT_EQ(CommonLayoutLoaderStatic::Load(0, grid), nullptr);
    // One draw could miss the two named layouts by chance, so the ask is repeated.
    for (int i = 0; i < 60; ++i) {
        const CommonLayoutMaster* six = CommonLayoutLoaderStatic::LoadExcludeNames(6, grid);
        ASSERT_NE(six, nullptr);
        EXPECT_NE(six->FileName(), "6_3_3_a1");
        EXPECT_NE(six->FileName(), "6_3_3_a2");
    }
    auto one = CommonLayoutLoaderStatic::LoadAsync(3, grid);
    auto many = CommonLayoutLoaderStatic::LoadAsync(std::vector<int>{3, 4}, grid);
    // No engine step comes in between, so both loads must be complete when the calls return.
    ASSERT_TRUE(one.IsCompleted());
    ASSERT_TRUE(many.IsCompleted());
    EXPECT_EQ(one.GetResult()->Number(), 3);
    ASSERT_EQ(many.GetResult().size(), 2u);
    EXPECT_EQ(many.GetResult()[1]->Number(), 4);
}

TEST_F(ShippedTable, EachRunHasADeckOfItsOwn) {
    CommonLayoutLoaderStatic::Load(4, ColumnRowData(4, 3));
    EXPECT_FALSE(CommonLayoutLoaderStatic::Loader().LastUsedName().empty());
    // Making a second engine is the step being tested: Loader() then gives a deck with nothing
    // drawn, though the first engine still lives.
    Platform::Engine next;
    EXPECT_TRUE(CommonLayoutLoaderStatic::Loader().LastUsedName().empty());
}

TEST_F(ShippedTable, TheTableLoaderWidensTheGridAndGivesNothingBelowOne) {
    for (int number : {0, -1}) {
        auto none = CommonLayoutLoader::LoadAsync(CommonLayoutMasterArgs(number, 4, 3));
        ASSERT_TRUE(none.IsCompleted());
        EXPECT_EQ(none.GetResult(), nullptr) << number;
    }
    // Seven items cannot fit the 2 x 2 = 4 places asked for. The deck throws on limits it cannot
    // meet, but this loader raises them, and 3 x 3 has 9 places.
    auto seven = CommonLayoutLoader::LoadAsync(CommonLayoutMasterArgs(7, 2, 2));
    ASSERT_TRUE(seven.IsCompleted());
    ASSERT_NE(seven.GetResult(), nullptr);
    EXPECT_EQ(seven.GetResult()->Number(), 7);
    EXPECT_LE(seven.GetResult()->Column(), 3) << "one widening step reaches 3 x 3";
}

}  // namespace
}  // namespace MyProject
