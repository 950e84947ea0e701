/*
 * Checks comprehension test results from raw counts up to the stored best. The first tests need no
 * player: they pin how counts or lists of answers become a score and a badge, and how pattern
 * texts are read as numbers. The others run on the store fixture, where levels and folders come
 * from the child and a finished test goes through its level object to the store. Score, badge and
 * the opening of the next level are then read back from the level objects. Order matters there,
 * because each play is measured against the best left by the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using R = ComprehensionTestAnswerResultType;
using B = ComprehensionTestBadgeType;
namespace Badge = ComprehensionTestBadgeTypeExtensionMethods;
namespace Answer = ComprehensionTestAnswerResultTypeExtensionMethods;

TEST(ComprehensionTestScore, CountsOverQuestionsRoundHalvesToEvenAndClampToAHundred) {
    struct Case {
        int correct, questions, score;
        B badge;
    };
    // The score is the percentage rounded to a whole number, with halves going to the even
    // neighbour: 7 of 8 is 87.5 and gives 88, while 5 of 8 is 62.5 and gives 62. Twelve of ten
    // would be 120 and is held at 100. Badges start at 50 for bronze, 80 for silver and 100 for
    // gold.
    const Case cases[] = {
        {5, 10, 50, B::BRONZE}, {8, 10, 80, B::SILVER}, {9, 10, 90, B::SILVER}, {10, 10, 100, B::GOLD},
        {1, 3, 33, B::NONE},    {2, 3, 67, B::BRONZE},  {7, 8, 88, B::SILVER},  {5, 8, 62, B::BRONZE},
        {1, 8, 12, B::NONE},    {3, 8, 38, B::NONE},    {4, 10, 40, B::NONE},   {12, 10, 100, B::GOLD},
        // Never finished, and a level without questions: no score, no badge.
        {-1, 10, 0, B::NONE},   {0, 0, 0, B::NONE},     {3, 0, 0, B::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << " of " << c.questions);
        EXPECT_EQ(Badge::GetScore(c.correct, c.questions), c.score);
        EXPECT_EQ(Badge::GetBadgeType(c.correct, c.questions), c.badge);
    }
    // This overload takes a finished score. Each value lies one below a limit, so together with
    // the table above the limits are fixed from both sides.
    EXPECT_EQ(Badge::GetBadgeType(79), B::BRONZE);
    EXPECT_EQ(Badge::GetBadgeType(99), B::SILVER);
    EXPECT_EQ(Badge::GetBadgeType(49), B::NONE);
    EXPECT_EQ(Badge::GetResourcesPath(B::SILVER), "comprehension_test_badge/silver");
    // No badge means no picture: asking for its path throws, just as a value outside the enum
    // does, so callers have to check for NONE first.
    EXPECT_THROW(Badge::GetResourcesPath(B::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Badge::GetResourcesPath(static_cast<B>(7)), Platform::ArgumentOutOfRangeException);
}

TEST(ComprehensionTestScore, APartlyRightAnswerPassesButDoesNotScore) {
    const std::vector<R> results{R::CORRECT, R::PARTIALLY_CORRECT, R::INCORRECT, R::CORRECT};
    EXPECT_TRUE(Answer::IsCorrect(R::PARTIALLY_CORRECT));
    EXPECT_FALSE(Answer::IsCorrect(R::NONE));
    // Two of the four answers are fully right, which gives 2 * 100 / 4 = 50. The partly right one
    // passes IsCorrect but adds nothing here.
    EXPECT_EQ(Answer::GetCorrectCount(results), 2);
    EXPECT_EQ(Answer::GetScore(results), 50);
    EXPECT_EQ(Answer::GetScore(std::vector<R>{}), 0);
    EXPECT_FALSE(Answer::IsAllCorrect(results));
    // An empty list counts as all correct although its score is 0, so this result alone does not
    // show that anything was answered.
    EXPECT_TRUE(Answer::IsAllCorrect(std::vector<R>{}));
    EXPECT_EQ(Answer::ToAnswerResultType(false), R::INCORRECT);

    const std::string marks = Answer::GetText(results);
    EXPECT_NE(marks.find("○"), std::string::npos);
    EXPECT_NE(marks.find("△"), std::string::npos);
    EXPECT_NE(marks.find("Ｘ"), std::string::npos);
    // The text of a list is the text of each answer joined in order, with nothing in between.
    EXPECT_EQ(marks, Answer::GetText(R::CORRECT) + Answer::GetText(R::PARTIALLY_CORRECT) + Answer::GetText(R::INCORRECT) + Answer::GetText(R::CORRECT));
    EXPECT_NE(Answer::GetText(R::CORRECT), Answer::GetText(R::NONE));
    EXPECT_THROW(Answer::GetText(static_cast<R>(9)), Platform::ArgumentOutOfRangeException);
}

TEST(ComprehensionTestLevelRows, PatternIdsAreTheTextsReadAsWholeNumbers) {
    // A text has to be a whole number from end to end: "4a" gives 0, not 4. Unreadable texts keep
    // their place as 0, so positions still line up with the row, and a minus sign is accepted.
    ComprehensionTestLevelMaster row("hiragana_1", {"3", "12", "x", "4a", "", "-2"});
    EXPECT_EQ(row.PatternIds(), (std::vector<int>{3, 12, 0, 0, 0, -2}));
    ComprehensionTestLevelChoiceCountMaster counted("hiragana_2", 3, {"7"});
    EXPECT_EQ(counted.PatternIds(), (std::vector<int>{7}));
    EXPECT_EQ(counted.ChoiceCount(), 3);
}

class ComprehensionTestDataTest : public CollectionsTest::StoreFixture {};

TEST_F(ComprehensionTestDataTest, TheChildsLevelsAndFoldersFollowTheTablesAndAreKept) {
    const auto& levels = child->ComprehensionTestDatas();
    const auto& rows = ComprehensionTestMasterTable::All();
    ASSERT_EQ(levels.size(), rows.size());
    // Addresses are compared, not contents: each level points at the table's own row, in table
    // order.
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(&levels[k]->ComprehensionTestMaster(), &rows[k]);
    // A second call hands back the same list, so it is not rebuilt on each request.
    EXPECT_EQ(&child->ComprehensionTestDatas(), &levels);

    const auto& folders = child->ComprehensionTestFolderDatas();
    ASSERT_EQ(folders.size(), ComprehensionTestFolderMasterTable::All().size());
    for (const ComprehensionTestFolderData* folder : folders) {
        // Ids and levels run in parallel, so the same index has to name the same level in both
        // lists.
        ASSERT_EQ(folder->ComprehensionTestDatas().size(), folder->ComprehensionTestIds().size());
        for (size_t k = 0; k < folder->ComprehensionTestIds().size(); ++k) {
            const ComprehensionTestData* level = folder->ComprehensionTestDatas()[k];
            ASSERT_NE(level, nullptr) << "every shipped folder names levels that exist";
            EXPECT_EQ(level->ComprehensionTestId(), folder->ComprehensionTestIds()[k]);
            EXPECT_EQ(level->ComprehensionTestFolderId(), folder->ComprehensionTestFolderId()) << "and every level finds its folder";
        }
    }
    const ComprehensionTestFolderData* hiragana = ComprehensionTestFolderDataExtensionMethods::FindByComprehensionTestFolderId(folders, "hiragana");
    ASSERT_NE(hiragana, nullptr);
    EXPECT_EQ(ComprehensionTestFolderDataExtensionMethods::FindByComprehensionTestFolderId(folders, "nothing"), nullptr);
    // The result follows the order of the request, not of the table, and holds a null for an
    // unknown id. It is therefore as long as the request, and each entry needs a null check before
    // use.
    const std::string ids[] = {"character_fill_2", "missing", "character_fill_1"};
    const auto found = ComprehensionTestDataExtensionMethods::FindAllByComprehensionTestIds(levels, ids);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->ComprehensionTestId(), "character_fill_2");
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->ComprehensionTestId(), "character_fill_1");
}

TEST_F(ComprehensionTestDataTest, AFinishedTestIsStoredOnlyWhenItBeatsTheBestAndOpensTheNextLevel) {
    const auto& levels = child->ComprehensionTestDatas();
    const ComprehensionTestData* first = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(levels, "character_fill_1");
    const ComprehensionTestData* second = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(levels, "character_fill_2");
    ASSERT_TRUE(first && second);
    const ComprehensionTestFolderData* folder =
        ComprehensionTestFolderDataExtensionMethods::FindByComprehensionTestFolderId(child->ComprehensionTestFolderDatas(), "hiragana");
    const std::vector<const ComprehensionTestData*> order = folder->ComprehensionTestDatas();

    EXPECT_TRUE(first->IsNotPlayed());
    EXPECT_EQ(first->BadgeType(), B::NONE);
    // The first level has no predecessor in the folder's order, so it is open before anything was
    // played.
    EXPECT_TRUE(first->CanSelect(order));
    EXPECT_FALSE(second->CanSelect(order)) << "the second level waits for the first";
    EXPECT_EQ(second->GetPrevComprehensionTestData(order), first);
    EXPECT_TRUE(folder->CanAging());

    // Created before the first play so that it records each name under which the busy counter is
    // taken.
    TestSupport::NetworkWatch watch;
    Finish(first->AddComprehensionTestPlayLogAsync(owner, 4));
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddComprehensionTestPlayLog"}));
    EXPECT_EQ(watch.Count(), 0) << "the busy counter is given back";
    EXPECT_EQ(first->CorrectAnswerCount(), 4);
    // Four right answers give 80, so this level has five questions: 4 * 100 / 5. That is silver,
    // which is enough to open the next level but not to complete this one.
    EXPECT_EQ(first->Score(), 80);
    EXPECT_EQ(first->BadgeType(), B::SILVER);
    EXPECT_TRUE(second->CanSelect(order));
    EXPECT_FALSE(first->IsCompleted());

    Finish(first->AddComprehensionTestPlayLogAsync(owner, 3));
    // Three is below the stored four, so the call ends without taking the counter and the list of
    // names still has its one entry.
    EXPECT_EQ(watch.taken.size(), 1u) << "a weaker run asks nothing of the storage";
    EXPECT_EQ(first->CorrectAnswerCount(), 4);

    // Five beats four and is the full count, so the level turns gold and complete.
    Finish(first->AddComprehensionTestPlayLogAsync(owner, 5));
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_FALSE(first->CanAging()) << "a completed level is not picked by the automatic play";
    EXPECT_EQ(first->BadgeType(), B::GOLD);

    // The stored best is read from the store after a restart of the child's storage.
    auto reloaded = UserDataTest::Done(user->GetPlayer(child->PlayerId()));
    EXPECT_EQ(reloaded->GetComprehensionTestCorrectAnswerCount("character_fill_1"), 5);
}

TEST_F(ComprehensionTestDataTest, AStoreThatRefusesTheResultFailsThePlayLog) {
    const ComprehensionTestData* first = child->ComprehensionTestDatas().front();
    flaky->failCommits = true;
    auto task = first->AddComprehensionTestPlayLogAsync(owner, 2);
    // The task is driven by hand because the fixture's Finish would read the result at once and
    // let the exception out of the helper.
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 100'000));
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
    // The best held in memory must not run ahead of the store: after a refused commit the level
    // still counts as never played.
    EXPECT_TRUE(first->IsNotPlayed());
}

}  // namespace
