// The water works' shared rules: the row of vessels of different widths, which amounts and sides are
// right (equal amounts alike), the picking order with its ties, and the task rows' check at load.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Master/Generated/Scripts/Runtime/WorkNumberWaterVolume1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberWaterVolumeUtils.h"

namespace MyProject::NumberWaterVolume {
namespace {

using namespace NumberWaterVolumeUtils;

// The row is as wide as all vessels and gaps together and is centred on 0. For widths 1 and 2 with
// a gap of 0.5 that is 3.5, so the left edge is at -1.75 and the first centre at -1.25; the second
// vessel begins at -0.25 and has its centre at 0.75.
TEST(NumberWaterVolumeLayout, VesselsOfDifferentWidthsStandEdgeToEdgeWithTheGapAndTheRowIsCentred) {
    struct Case {
        std::vector<float> widths;
        float spacing;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {{1.0f, 2.0f}, 0.5f, {-1.25f, 0.75f}},
        {{2.0f, 1.0f}, 0.5f, {-0.75f, 1.25f}},
        {{1.0f, 1.0f, 1.0f}, 1.0f, {-2.0f, 0.0f, 2.0f}},
        {{3.0f}, 0.5f, {0.0f}},
        {{}, 0.5f, {}},
    };
    for (const Case& c : cases) {
        const std::vector<float> xs = GetPositionXs(c.widths, c.spacing);
        // A mismatch ends the test here, since the loops below index both lists together. No
        // widths must give no positions.
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-5f) << "vessel " << i;
        // Neighbouring edges stand the spacing apart.
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_NEAR((xs[i] - 0.5f * c.widths[i]) - (xs[i - 1] + 0.5f * c.widths[i - 1]), c.spacing, 1e-5f);
        const std::vector<glm::vec2> points = GetPositions(c.widths, c.spacing);
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], glm::vec2(xs[i], 0.0f));
    }
}

// More than one answer can be right: each amount is compared with the largest or the smallest
// within a small tolerance. A difference of 0.000005 still counts as equal and one of 0.0001 does
// not, which lets sums of floats for two sides come out alike.
TEST(NumberWaterVolumeJudge, EveryAmountOrSideEqualToTheAskedExtremeIsRight) {
    struct Case {
        const char* what;
        std::vector<float> amounts;
        bool isMany;
        std::vector<bool> rights;
    };
    const Case cases[] = {
        {"two vessels share the most", {2.0f, 3.0f, 3.0f}, true, {false, true, true}},
        {"one least", {2.0f, 3.0f, 3.0f}, false, {true, false, false}},
        {"within the tolerance", {1.0f, 1.000005f, 0.5f}, true, {true, true, false}},
        {"past the tolerance", {1.0f, 1.0001f, 0.5f}, true, {false, true, false}},
        // Two sides whose water put together is equal: either is right.
        {"equal sides, more", {1.5f + 2.0f, 2.0f + 1.5f}, true, {true, true}},
        {"equal sides, less", {3.5f, 3.5f}, false, {true, true}},
        {"side 1 holds more", {1.5f + 2.0f, 2.0f + 2.5f}, true, {false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(RightAmounts(c.amounts, c.isMany), c.rights) << c.what;
}

// A pick is judged by its amount against the amount due at the next place, not by its index. With
// 2, 2, 1 and most first, vessel 1 may open; picking it again is wrong, vessel 2 is too early
// because a 2 is still due, and then 0 and 2 finish the order.
TEST(NumberWaterVolumeJudge, PicksFollowTheOrderAndEitherOfTwoEqualVesselsMayComeFirst) {
    struct Case {
        const char* what;
        std::vector<float> amounts;
        bool isMany;
        std::vector<int> order;
        // Picks in turn; each is tried at the next place, and a right one moves on.
        std::vector<std::pair<int, bool>> picks;
    };
    const Case cases[] = {
        {"least first", {1.0f, 3.0f, 2.0f}, false, {0, 2, 1}, {{2, false}, {0, true}, {1, false}, {2, true}, {1, true}}},
        {"most first, ties keep their places", {2.0f, 2.0f, 1.0f}, true, {0, 1, 2}, {{2, false}, {0, true}, {0, false}, {1, true}, {2, true}}},
        {"the second of a tie first", {2.0f, 2.0f, 1.0f}, true, {0, 1, 2}, {{1, true}, {1, false}, {2, false}, {0, true}, {2, true}}},
        {"all alike in any order", {1.0f, 1.0f, 1.0f}, false, {0, 1, 2}, {{2, true}, {0, true}, {0, false}, {1, true}}},
        {"one vessel: the first pick is the last", {2.0f}, true, {0}, {{0, true}}},
    };
    for (const Case& c : cases) {
        // Equal amounts keep their index order here, so the expected order is a single fixed list
        // even where several orders of picking are accepted.
        EXPECT_EQ(Order(c.amounts, c.isMany), c.order) << c.what;
        std::vector<int> picked;
        for (const auto& [index, right] : c.picks) {
            EXPECT_EQ(IsRightPick(c.amounts, c.order, picked, index), right) << c.what << ": vessel " << index;
            // A wrong pick is not recorded, so the next one is judged at the same place.
            if (right) picked.push_back(index);
        }
        // Every list of picks ends with all vessels taken. One more pick must be answered with
        // false, without looking for a place beyond the end of the order.
        EXPECT_FALSE(IsRightPick(c.amounts, c.order, picked, 0)) << c.what << ": past the last pick";
    }
}

// A plain row needs at least one vessel, as many amounts as vessels, and sizes above 0. Several
// vessels also need more than one distinct amount, so 2, 2, 2 for two vessels is refused while a
// single vessel with the one amount 2 is accepted. Sides need exactly two vessels each and at
// least three amounts.
TEST(NumberWaterVolumeRows, ARowThatGivesNoTaskIsRefusedAtLoadNamingTheRow) {
    struct Case {
        const char* what;
        WorkNumberWaterVolume1Master row;
        Use use;
        const char* fault;  // a part of the fault, "" for a good row
    };
    const Case cases[] = {
        {"a good row", WorkNumberWaterVolume1Master(1, 3, {1.0f, 2.0f, 3.0f}, 1.2f, 2.0f, true), Use::Row, ""},
        {"one vessel", WorkNumberWaterVolume1Master(2, 1, {1.0f, 2.0f}, 1.2f, 2.0f, true), Use::Row, ""},
        {"one vessel of one amount", WorkNumberWaterVolume1Master(10, 1, {2.0f}, 1.2f, 2.0f, false), Use::Row, ""},
        {"no vessel", WorkNumberWaterVolume1Master(11, 0, {1.0f, 2.0f}, 1.2f, 2.0f, true), Use::Row, "no vessel"},
        {"too few amounts", WorkNumberWaterVolume1Master(3, 3, {1.0f, 2.0f}, 1.2f, 2.0f, true), Use::Row, "2 amounts for 3"},
        {"a zero amount", WorkNumberWaterVolume1Master(4, 2, {0.0f, 2.0f}, 1.2f, 2.0f, true), Use::Row, "not above 0"},
        {"no width", WorkNumberWaterVolume1Master(5, 2, {1.0f, 2.0f}, 0.0f, 2.0f, true), Use::Row, "not above 0"},
        {"one amount only", WorkNumberWaterVolume1Master(6, 2, {2.0f, 2.0f, 2.0f}, 1.2f, 2.0f, false), Use::Row, "one amount only"},
        {"sides of three", WorkNumberWaterVolume1Master(7, 3, {1.0f, 2.0f, 3.0f}, 1.2f, 2.0f, true), Use::Sides, "a side holds two"},
        {"sides from two amounts", WorkNumberWaterVolume1Master(8, 2, {1.0f, 2.0f}, 1.2f, 2.0f, true), Use::Sides, "2 amounts for 3"},
        {"good sides", WorkNumberWaterVolume1Master(9, 2, {1.0f, 2.0f, 2.5f}, 1.2f, 2.0f, true), Use::Sides, ""},
    };
    for (const Case& c : cases) {
        // The leading row is good for both uses, with two vessels and three amounts, so only the
        // second can be refused, and the message must give its index 1 and its own task id.
        const std::vector<WorkNumberWaterVolume1Master> rows{WorkNumberWaterVolume1Master(30, 2, {1.0f, 2.0f, 3.0f}, 1.0f, 1.0f, true), c.row};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(Check("Master/x", rows, c.use)) << c.what;
            continue;
        }
        try {
            Check("Master/x", rows, c.use);
            // Runs only if the check let a bad row through; the remaining cases are still tried.
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Master/x: row 1 (task id " + std::to_string(c.row.TaskId()) + ")"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
}  // namespace MyProject::NumberWaterVolume
