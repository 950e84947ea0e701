// The same-category draws on a small catalogue: the pools keep a group's pictures out of the wrong
// pool, every draw has exactly its answers and never repeats a sample, and rows that could draw an
// unsolvable or unfillable task are refused naming the task.
#include <algorithm>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryDraw.h"

namespace MyProject::FindSameCategory {
namespace {

// The id doubles as the picture's name. In this catalogue the category is what sets the picture
// "independent" (-1) apart from w0..w5, which share its group.
CommonSpriteMaster Picture(const std::string& id, int category, std::vector<int> groups) {
    return CommonSpriteMaster(id, id, "e" + id, "", "", "", "", category, std::move(groups), true, false, false, "v", "common_sprite",
                              Platform::Color(), false);
}

// The moved list holds the ids of the groups whose pictures may serve as wrong ones for this
// group.
CommonSpriteSubCategoryMaster Group(int id, std::vector<int> wrong) {
    return CommonSpriteSubCategoryMaster(id, "g", "", "", "g", "", "", "", "", std::move(wrong), {});
}

// A picture may list several groups, so for "both" this is true with 1 and with 2.
bool Has(const CommonSpriteMaster* p, int group) {
    const auto& ids = p->SpriteSubCategoryIds();
    return std::find(ids.begin(), ids.end(), group) != ids.end();
}

// Group 1: s0..s8 and "both" (also in group 2); group 2 (wrong for 1): w0..w5 and an independent one;
// group 3 has three pictures only.
class SameCategoryDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 9; ++i) catalogue.push_back(Picture("s" + std::to_string(i), 1, {1}));
        catalogue.push_back(Picture("both", 1, {1, 2}));
        for (int i = 0; i < 6; ++i) catalogue.push_back(Picture("w" + std::to_string(i), 4, {2}));
        catalogue.push_back(Picture("independent", -1, {2}));
        for (int i = 0; i < 3; ++i) catalogue.push_back(Picture("t" + std::to_string(i), 5, {3}));
        groups = {Group(1, {2}), Group(2, {1}), Group(3, {2})};
        // Reseeding before each test gives it the same random sequence whichever tests ran
        // earlier, so a failing round can be repeated.
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(7);
    }
    // The index is a position in groups, not a group id: 0 gives group 1 and 2 gives group 3.
    Pools PoolsOf(int index) { return BuildPools(catalogue, groups[static_cast<size_t>(index)]); }

    // Pools hold pointers to pictures, so this vector must not grow or be reordered once a test
    // has built them.
    std::vector<CommonSpriteMaster> catalogue;
    std::vector<CommonSpriteSubCategoryMaster> groups;
};

TEST_F(SameCategoryDrawTest, WrongPoolHoldsNoPictureOfTheGroupAndNoIndependentOne) {
    const Pools pools = PoolsOf(0);
    EXPECT_EQ(pools.group.size(), 10u);
    // Group 2 has eight pictures; "both" drops out because it is also in group 1, and
    // "independent" drops out too, which leaves w0..w5.
    ASSERT_EQ(pools.wrong.size(), 6u);
    for (const CommonSpriteMaster* p : pools.wrong) {
        EXPECT_FALSE(Has(p, 1)) << p->CommonSpriteId();
        EXPECT_FALSE(p->IsIndependent()) << p->CommonSpriteId();
    }
}

TEST_F(SameCategoryDrawTest, PickSameHasExactlyItsAnswersAndNoSampleAmongTheChoices) {
    struct Case { int n, k; bool isSame; };
    const Pools pools = PoolsOf(0);
    // With 5 choices and 5 answers there is no wrong picture, and 5 samples plus 5 answers use up
    // all ten of the group. With isSame false the answers are the outsiders: 6 choices with 4
    // answers leave 2 group pictures.
    for (const Case c : {Case{4, 1, true}, Case{5, 3, true}, Case{5, 5, true}, Case{4, 1, false}, Case{6, 4, false}}) {
        for (int round = 0; round < 30; ++round) {
            const Problem p = DrawPickSame(pools, c.n, c.k, c.isSame);
            SCOPED_TRACE(testing::Message() << "n " << c.n << " k " << c.k << " same " << c.isSame);
            ASSERT_EQ(p.samples.size(), 5u);
            ASSERT_EQ(p.choices.size(), static_cast<size_t>(c.n));
            ASSERT_EQ(p.correctIndices.size(), static_cast<size_t>(c.k));
            for (int i = 0; i < c.n; ++i) {
                const CommonSpriteMaster* choice = p.choices[static_cast<size_t>(i)];
                // Counting to exactly 1 also catches an index listed twice: it would not count as
                // an answer here, and the next check would fail.
                const bool isAnswer = std::count(p.correctIndices.begin(), p.correctIndices.end(), i) == 1;
                // This one comparison covers both modes and both kinds of choice: an answer must
                // be in the group when isSame is true and outside it when false, and a non-answer
                // the reverse.
                EXPECT_EQ(isAnswer, Has(choice, 1) == c.isSame) << choice->CommonSpriteId();
                // Pointers are compared, so this asks whether the very same catalogue entry was
                // drawn twice.
                EXPECT_EQ(std::count(p.samples.begin(), p.samples.end(), choice), 0) << choice->CommonSpriteId();
            }
        }
    }
}

TEST_F(SameCategoryDrawTest, DragCardShowsAtMostFourCardsWithOneRightCardThatIsNoSample) {
    const Pools pools = PoolsOf(0);
    // The counts lie on both sides of the cap: 2 and 4 are kept, 5 and 7 both come out as 4.
    for (const int n : {2, 4, 5, 7}) {
        for (int round = 0; round < 30; ++round) {
            const Problem p = DrawDragCard(pools, n);
            ASSERT_EQ(p.samples.size(), 3u);
            ASSERT_EQ(p.choices.size(), static_cast<size_t>(std::min(n, 4)));
            // This has to be an ASSERT: it leaves the test before correctIndices[0] is read from
            // an empty list.
            ASSERT_EQ(p.correctIndices.size(), 1u);
            const CommonSpriteMaster* right = p.choices[static_cast<size_t>(p.correctIndices[0])];
            EXPECT_TRUE(Has(right, 1));
            EXPECT_EQ(std::count(p.samples.begin(), p.samples.end(), right), 0);
            // The filler cards must all lack group 1, otherwise a second card would be right as
            // well.
            EXPECT_EQ(std::count_if(p.choices.begin(), p.choices.end(), [](auto* c) { return Has(c, 1); }), 1);
        }
    }
}

TEST_F(SameCategoryDrawTest, OddOneIsOfAWrongGroupAndNeverIndependent) {
    const Pools pools = PoolsOf(0);
    for (int round = 0; round < 40; ++round) {
        const Problem p = DrawOddOne(pools, 6);
        ASSERT_EQ(p.choices.size(), 6u);
        ASSERT_EQ(p.correctIndices.size(), 1u);
        const CommonSpriteMaster* odd = p.choices[static_cast<size_t>(p.correctIndices[0])];
        EXPECT_TRUE(Has(odd, 2));
        // Being in group 2 is not enough, since "both" is in it too and would not be odd among
        // group 1 pictures.
        EXPECT_FALSE(Has(odd, 1));
        EXPECT_FALSE(odd->IsIndependent());
    }
}

TEST_F(SameCategoryDrawTest, ADrawFromTooSmallAPoolThrowsInsteadOfShowingFewerPictures) {
    // Group 3 has three pictures, fewer than the five samples alone.
    EXPECT_THROW(DrawPickSame(PoolsOf(2), 3, 1, true), Platform::InvalidOperationException);
    // Twelve choices with one odd picture need eleven of group 1, which has ten.
    EXPECT_THROW(DrawOddOne(PoolsOf(0), 12), Platform::InvalidOperationException);
}

TEST_F(SameCategoryDrawTest, RowsThatCouldDrawAnUnsolvableOrUnfillableTaskAreRefusedNamingTheTask) {
    // A null fault marks a row that must be accepted; otherwise it is a piece of text the refusal
    // must contain.
    struct Case { Work work; TaskRow row; const char* fault; };
    // Every choice count must work with every answer count: in row 15, 4 answers fit 5 choices but
    // not 3. A -1 among the groups is tolerated beside a real group (row 31) but not alone (row
    // 16). Row 22 needs 3 samples and 1 right card from a group of three.
    const Case cases[] = {
        {Work::PickSame, {11, {4}, {1}, true, {1}}, nullptr},
        {Work::PickSame, {12, {}, {1}, true, {1}}, "no choice counts"},
        {Work::PickSame, {13, {4}, {}, true, {1}}, "no answer counts"},
        {Work::PickSame, {14, {4}, {0}, true, {1}}, "answer count 0"},
        {Work::PickSame, {15, {3, 5}, {4}, true, {1}}, "answer count 4"},
        {Work::PickSame, {16, {4}, {1}, true, {-1}}, "no group to draw"},
        {Work::PickSame, {17, {4}, {1}, true, {9}}, "group 9 has no row"},
        {Work::PickSame, {18, {6}, {6}, true, {1}}, "group 1 has 10 pictures"},   // 5 samples + 6 choices
        {Work::PickSame, {19, {9}, {1}, true, {1}}, "group 1 has 10 pictures"},   // 8 wrong ones, 6 exist
        {Work::DragCard, {21, {9}, {}, true, {1}}, nullptr},                      // cut to 4 cards
        {Work::DragCard, {22, {4}, {}, true, {3}}, "group 3 has 3 pictures"},
        {Work::OddOne, {31, {2, 9}, {}, true, {1, -1}}, nullptr},
        {Work::OddOne, {32, {1}, {}, true, {1}}, "a choice count below"},
        {Work::OddOne, {33, {12}, {}, true, {1}}, "group 1 has 10 pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.taskId);
        // Null rows must leave the loop here, because find below cannot take a null pointer.
        if (!c.fault) {
            EXPECT_NO_THROW(Validate(c.work, c.row, catalogue, groups, "work_same"));
            continue;
        }
        // A try block is used instead of EXPECT_THROW because the message itself is checked.
        try {
            Validate(c.work, c.row, catalogue, groups, "work_same");
            // Reached only when Validate returns normally; the failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string what = e.what();
            // The colon closes the number, so a longer id that merely starts with the same digits
            // does not match.
            EXPECT_NE(what.find("work_same task " + std::to_string(c.row.taskId) + ":"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace MyProject::FindSameCategory
