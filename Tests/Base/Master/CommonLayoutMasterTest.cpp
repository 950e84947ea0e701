/*
 * Checks the rows that place items on a grid and the searches that choose among them. The first
 * tests build rows by hand with Layout, so that limits, exclusions and the last-used rule can be
 * compared with exact names; the ShippedLayouts tests then check the shipped table and search it.
 * Searches return pointers into the table they read, and the last-used layout is handed back as
 * such a pointer, so a layout is known by its address and not by its name.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

using namespace MyProject;

namespace {

// Fills the grid row by row: item i goes to column i % column and row i / column, so four items in
// two columns land on (0,0), (1,0), (0,1) and (1,1). column must not be zero.
CommonLayoutMaster Layout(int number, const std::string& name, int column, int row) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < number; ++i) points.emplace_back(static_cast<float>(i % column), static_cast<float>(i / column));
    return CommonLayoutMaster(number, name, column, row, points);
}

// Keeps the order of the search result, so comparing with a list of names also checks that rows
// come in table order. The entries must not be null.
std::vector<std::string> Names(const std::vector<const CommonLayoutMaster*>& found) {
    std::vector<std::string> out;
    for (const CommonLayoutMaster* l : found) out.push_back(l->FileName());
    return out;
}

struct ShippedLayouts : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

struct Marker : Platform::Component {};

}  // namespace

TEST(ColumnRowData, SizesEqualityAndHash) {
    const ColumnRowData v(3, 2);
    EXPECT_EQ(v.Count(), 6);
    EXPECT_EQ(v.Max(), 3);
    EXPECT_EQ(v.Min(), 2);
    EXPECT_TRUE(v == ColumnRowData(3, 2));
    EXPECT_TRUE(v != ColumnRowData(2, 3));
    EXPECT_EQ(std::hash<ColumnRowData>()(v), std::hash<ColumnRowData>()(ColumnRowData(3, 2)));
    // Two of the three entries are equal, so two remain. This needs equality and hash to agree,
    // and (3, 2) to stay distinct from (2, 3).
    std::unordered_set<ColumnRowData> set{ColumnRowData(3, 2), ColumnRowData(2, 3), ColumnRowData(3, 2)};
    EXPECT_EQ(set.size(), 2u);
    const CommonLayoutMasterArgs args(4, v, {"x"});
    EXPECT_EQ(args.MaxColumn(), 3);
    EXPECT_EQ(args.MaxRow(), 2);
    EXPECT_TRUE(CommonLayoutMasterArgs(4, -1, -1).ExcludeNames().empty());
}

TEST(CommonLayoutMaster, PositionsSizesAndIndexErrors) {
    // Four points are given for a count of three: the count wins and the fourth is dropped, which
    // is why index 3 below throws although a point was passed for it.
    const CommonLayoutMaster three(3, "t", 2, 3, {{1, 2}, {-0.5f, 0}, {0, -1}, {9, 9}});
    ASSERT_EQ(three.LocalPositions().size(), 3u);
    EXPECT_EQ(three.GetLocalPositions(2.0f), (std::vector<glm::vec2>{{2, 4}, {-1, 0}, {0, -2}}));
    EXPECT_EQ(three.GetLocalPositions(glm::vec2(10, 1)), (std::vector<glm::vec2>{{10, 2}, {-5, 0}, {0, -1}}));
    EXPECT_EQ(three.GetLocalPosition(1), glm::vec2(-0.5f, 0));
    EXPECT_THROW(three.GetLocalPosition(3), Platform::IndexOutOfRangeException);
    EXPECT_THROW(three.GetLocalPosition(-1), Platform::IndexOutOfRangeException);
    EXPECT_EQ(three.MaxSize(), 3);
    EXPECT_EQ(three.MinSize(), 2);
    // A twelve-item layout keeps its twelfth position.
    EXPECT_EQ(Layout(12, "full", 4, 3).GetLocalPosition(11), glm::vec2(3, 2));
}

TEST(CommonLayoutMaster, ApplyMovesXYKeepsZAndRefusesExtraComponents) {
    Platform::Engine engine;
    std::vector<Marker*> markers;
    for (int i = 0; i < 3; ++i) {
        Platform::Node* node = Platform::Node::Create("item" + std::to_string(i));
        node->SetLocalPosition({7, 7, 5});
        markers.push_back(node->AddComponent<Marker>());
    }
    const CommonLayoutMaster two(2, "two", 2, 1, {{-0.5f, 0}, {0.5f, 1}});
    // Positions are multiplied by the spacing: -0.5 * 100 gives x -50 and 1 * 50 gives y 50. The
    // old x and y of 7 are replaced, not added to, and z keeps its 5.
    two.Apply(std::vector<Marker*>{markers[0], markers[1]}, glm::vec2(100, 50));
    EXPECT_EQ(markers[0]->transform()->LocalPosition(), glm::vec3(-50, 0, 5));
    EXPECT_EQ(markers[1]->transform()->LocalPosition(), glm::vec3(50, 50, 5));
    EXPECT_THROW(two.Apply(markers, 1.0f), Platform::IndexOutOfRangeException);
}

TEST(CommonLayoutMasterTable, FindAllByAvoidsTheLastUsedUnlessItIsAlone) {
    const std::vector<CommonLayoutMaster> layouts{Layout(4, "A", 2, 2), Layout(4, "B", 4, 1), Layout(3, "other", 3, 1), Layout(4, "C", 2, 2)};
    const CommonLayoutMasterArgs four(4, -1, -1);
    EXPECT_EQ(Names(CommonLayoutMasterTable::FindAllBy(layouts, four, &layouts[1])), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names(CommonLayoutMasterTable::FindAllBy(layouts, four, nullptr)), (std::vector<std::string>{"A", "B", "C"}));
    const std::vector<CommonLayoutMaster> onlyB{Layout(4, "B", 4, 1)};
    // B is the only match, so avoiding it would leave nothing to show and it is returned again.
    EXPECT_EQ(Names(CommonLayoutMasterTable::FindAllBy(onlyB, four, &onlyB[0])), (std::vector<std::string>{"B"}));
    // The same name in another row is not the last-used row.
    const CommonLayoutMaster copyOfA = Layout(4, "A", 2, 2);
    EXPECT_EQ(CommonLayoutMasterTable::FindAllBy(layouts, four, &copyOfA).size(), 3u);
}

TEST(CommonLayoutMasterTable, LimitsAndExclusions) {
    const std::vector<CommonLayoutMaster> layouts{Layout(4, "wide", 4, 1), Layout(4, "square", 2, 2), Layout(4, "tall", 1, 4),
                                                  Layout(4, "tri", 2, 3)};
    struct Case {
        int maxColumn, maxRow;
        std::vector<std::string> exclude;
        std::vector<std::string> expected;
    };
    // A limit of -1 leaves that axis free, while 0 is a real limit that no layout meets. With {-1,
    // 2}, wide (4x1) and square (2x2) pass, and tall (1x4) and tri (2x3) have too many rows.
    const Case cases[] = {
        {-1, 2, {}, {"wide", "square"}},
        {2, -1, {}, {"square", "tall", "tri"}},
        {2, 2, {}, {"square"}},
        {3, 3, {"square"}, {"tri"}},
        {2, 2, {"square"}, {}},
        {0, 0, {}, {}},
    };
    // Exclusions hold in the second pass too, when the excluded row is the last used.
    EXPECT_TRUE(CommonLayoutMasterTable::FindAllBy(layouts, CommonLayoutMasterArgs(4, 2, 2, {"square"}), &layouts[1]).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxColumn) + "x" + std::to_string(c.maxRow));
        const CommonLayoutMasterArgs args(4, c.maxColumn, c.maxRow, c.exclude);
        EXPECT_EQ(Names(CommonLayoutMasterTable::FindAllBy(layouts, args, nullptr)), c.expected);
        // The pick is random, so the test can only ask that it is among the expected names; an
        // empty result must give null.
        const CommonLayoutMaster* picked = CommonLayoutMasterTable::ElementAtRandomBy(layouts, args, nullptr);
        if (c.expected.empty()) {
            EXPECT_EQ(picked, nullptr);
        } else {
            ASSERT_NE(picked, nullptr);
            EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), picked->FileName()), c.expected.end());
        }
    }
}

TEST_F(ShippedLayouts, EveryCountUpToTwelveHasSeveralLayoutsWithinTheGrids) {
    const auto& all = CommonLayoutMasterTable::All();
    std::map<int, int> perCount;
    std::set<std::string> names;
    for (const CommonLayoutMaster& l : all) {
        SCOPED_TRACE(l.FileName());
        ++perCount[l.Number()];
        EXPECT_TRUE(names.insert(l.FileName()).second);
        // The grids works ask for, and the one wide row of five that the exclusion lists keep out.
        EXPECT_TRUE((l.Column() <= 4 && l.Row() <= 3) || (l.Column() <= 3 && l.Row() <= 4) || (l.Column() == 5 && l.Row() == 2));
        EXPECT_LE(l.Number(), l.Column() * l.Row());
        ASSERT_EQ(static_cast<int>(l.LocalPositions().size()), l.Number());
        std::set<std::pair<float, float>> distinct;
        // Coordinates are in cells around the origin: in a layout four columns wide, x stays
        // within -2 and 2. The set drops equal points, so two items on one spot make it smaller
        // than the count.
        for (const glm::vec2& p : l.LocalPositions()) {
            distinct.emplace(p.x, p.y);
            EXPECT_LE(std::abs(p.x), l.Column() / 2.0f);
            EXPECT_LE(std::abs(p.y), l.Row() / 2.0f);
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), l.Number());
    }
    // perCount[n] creates a zero entry for an absent count, so a gap fails here as 0 < 3. After
    // the loop the keys 1 to 12 exist in any case, and the size check below then shows that no
    // layout has a count outside that range.
    for (int n = 1; n <= 12; ++n) EXPECT_GE(perCount[n], 3) << n;
    EXPECT_EQ(perCount.size(), 12u);
}

TEST_F(ShippedLayouts, DeepSearchWidensDropsExclusionsAndEnds) {
    // Count 7 spans 3x3 or 4x2: one widening from 2x2 reaches only the 3x3 ones.
    const auto seven = CommonLayoutMasterTable::FindAllDeepBy(CommonLayoutMasterArgs(7, 2, 2), nullptr);
    ASSERT_FALSE(seven.empty());
    for (const CommonLayoutMaster* l : seven) EXPECT_TRUE(l->Column() == 3 && l->Row() == 3) << l->FileName();
    // Both 4x3 twelves excluded: the widened search may return them again.
    const CommonLayoutMasterArgs twelve(12, 4, 3, {"12_4_4_4_a1", "12_4_4_4_a2"});
    // The plain search has to be empty first; otherwise the deep one would have no cause to drop
    // the exclusions and the check below would prove nothing.
    EXPECT_TRUE(CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), twelve, nullptr).empty());
    const auto widened = Names(CommonLayoutMasterTable::FindAllDeepBy(twelve, nullptr));
    EXPECT_NE(std::find(widened.begin(), widened.end(), "12_4_4_4_a1"), widened.end());
    // No layout of the count anywhere: ends empty instead of widening for ever.
    EXPECT_TRUE(CommonLayoutMasterTable::FindAllDeepBy(CommonLayoutMasterArgs(13, -1, -1), nullptr).empty());
    EXPECT_EQ(CommonLayoutMasterTable::ElementAtRandomDeepBy(CommonLayoutMasterArgs(0, 2, 2), nullptr), nullptr);
}

TEST_F(ShippedLayouts, RandomPicksPreferAnotherLayout) {
    const CommonLayoutMaster* last = nullptr;
    std::set<std::string> seen;
    // Each pick is passed to the next search as the last used; the first has none to avoid. With
    // three layouts of six within 3x2, each later pick has two to choose from, and 60 rounds make
    // it all but certain that the third turns up.
    for (int i = 0; i < 60; ++i) {
        const CommonLayoutMaster* next = CommonLayoutMasterTable::ElementAtRandomDeepBy(CommonLayoutMasterArgs(6, ColumnRowData(3, 2)), last);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, last);
        EXPECT_EQ(next->Number(), 6);
        EXPECT_LE(next->Column(), 3);
        EXPECT_LE(next->Row(), 2);
        seen.insert(next->FileName());
        last = next;
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A name is the count, the items of each row from the top, and "_aK" when several arrangements share
// those rows; the exclusion lists and the works' fixed choices name layouts this way.
TEST_F(ShippedLayouts, NamesSayTheCountAndRowsAndEveryNamedLayoutExists) {
    // Keyed by count and rows without the variant: 12_4_4_4_a1 and 12_4_4_4_a2 both go under
    // "12_4_4_4_", with the numbers 1 and 2.
    std::map<std::string, std::vector<int>> variants;
    std::set<std::string> names;
    for (const CommonLayoutMaster& l : CommonLayoutMasterTable::All()) {
        const std::string& name = l.FileName();
        SCOPED_TRACE(name);
        names.insert(name);
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            const size_t end = name.find('_', start);
            // For the last piece end is npos, so the length is far more than what is left, and
            // substr stops at the end of the name.
            parts.push_back(name.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        int variant = 0;
        // The variant must come off before the digit check. 12_4_4_4_a1 gives variant 1 and leaves
        // 12, 4, 4, 4: the rows sum to 12, there are three of them and the widest holds 4. A name
        // without the suffix keeps variant 0.
        if (parts.back().size() > 1 && parts.back()[0] == 'a') {
            variant = std::stoi(parts.back().substr(1));
            parts.pop_back();
        }
        ASSERT_GE(parts.size(), 2u);
        // std::stoi throws on a piece that is no number, so a bad name has to end the test here,
        // with the piece printed.
        for (const std::string& p : parts) ASSERT_TRUE(!p.empty() && std::all_of(p.begin(), p.end(), ::isdigit)) << p;
        EXPECT_EQ(std::stoi(parts[0]), l.Number());
        int sum = 0, widest = 0;
        for (size_t i = 1; i < parts.size(); ++i) {
            sum += std::stoi(parts[i]);
            widest = std::max(widest, std::stoi(parts[i]));
        }
        EXPECT_EQ(sum, l.Number());
        EXPECT_EQ(static_cast<int>(parts.size()) - 1, l.Row());
        EXPECT_EQ(widest, l.Column());
        std::string rows;
        for (const std::string& p : parts) rows += p + "_";
        variants[rows].push_back(variant);
    }
    for (auto& [rows, numbers] : variants) {
        SCOPED_TRACE(rows);
        std::sort(numbers.begin(), numbers.end());
        if (numbers.size() == 1) {
            EXPECT_EQ(numbers[0], 0) << "a single arrangement carries no variant";
        } else {
            // Sorted, several arrangements must read 1, 2, 3 and so on: a gap, a repeated number
            // or a name lacking its suffix (0) breaks the run.
            for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
        }
    }
    // Code names layouts by plain strings, so renaming a shipped layout breaks no build; an
    // exclusion would just stop matching.
    std::vector<std::string> named = MyProjectConst::ExcludeNames2();
    for (const char* n : {"2_1_1_a1", "2_1_1_a2", "3_1_2", "3_2_1", "2_2"}) named.emplace_back(n);
    for (const std::string& n : named) EXPECT_TRUE(names.count(n)) << n;
}
