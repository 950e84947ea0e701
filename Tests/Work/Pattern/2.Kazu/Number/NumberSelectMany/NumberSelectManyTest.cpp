// The more-or-fewer works: sizes by count, the categories they draw, the load checks and the screens
// on their shipped templates and rows.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/Common/ShippedScreen.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/NumberSelectMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/NumberSelectMany2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/NumberSelectMany3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany4/NumberSelectMany4Controller.h"

namespace MyProject {
namespace {

using NumberSelectMany1::NumberSelectMany1Controller;
using NumberSelectMany2::NumberSelectMany2Controller;
using NumberSelectMany3::NumberSelectMany3Controller;
using NumberSelectMany4::NumberSelectMany4Controller;

using NumberTest::Refuses;

// Both SizeIndex functions depend on the largest count of the row, but with different limits, so
// the same rows are put to both and the expected indices differ where the largest count is 6.
TEST(MoreOrFewerSizes, TheLargerPicturesOnlyWhileEveryCountIsSmall) {
    struct Case {
        std::vector<int> counts;
        size_t panels;
        size_t buttons;
    };
    // The rows sit on the limits: a largest count of 5 gives entry 1 for both, 6 gives it for the
    // panels only, and 7 or 9 for neither. The large count stands first in some rows and last in
    // others, so looking at one position would not pass.
    for (const Case& c : {Case{{4, 9}, 0, 0}, Case{{3, 6}, 1, 0}, Case{{5, 3}, 1, 1}, Case{{6, 3}, 1, 0}, Case{{7, 1, 2}, 0, 0}}) {
        SCOPED_TRACE(testing::PrintToString(c.counts));
        EXPECT_EQ(NumberSelectMany1Controller::SizeIndex(c.counts), c.panels) << "panels: entry 1 below 7";
        EXPECT_EQ(NumberSelectMany2Controller::SizeIndex(c.counts), c.buttons) << "groups: entry 1 up to 5";
    }
}

TEST(MoreOrFewerRows, RefuseRowsAScreenCannotShow) {
    // The test reads master data, so the shipped root has to be in place before the first check
    // and stay until the end of the test.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using Pool = WorkNumberBeginnerPatternMaster;
    // check only builds the callable; the row check runs when it is called, which lets Refuses
    // catch the failure. The inner lambda copies rows because the parameter is gone once check
    // returns.
    const auto check = [](std::vector<Pool> rows) { return [=] { NumberSelectManyGroups::Check("t", rows); }; };
    // The accepted rows cover both ends of the range, 1 and 10, and a row that repeats a count.
    EXPECT_NO_THROW(check({Pool(1, {1, 10}), Pool(2, {3, 3, 4})})());
    Refuses(check({Pool(3, {4})}), "t: task 3 has fewer than two counts");
    Refuses(check({Pool(4, {0, 2})}), "t: task 4 has 0, not 1 to 10");
    Refuses(check({Pool(5, {2, 11})}), "t: task 5 has 11");
    // The longer form of the check also takes two layout limits: one for screens with a count over
    // five, one for screens where each count is at most five.
    const auto scattered = [](std::vector<Pool> rows, ColumnRowData over, ColumnRowData upTo) {
        return [=] { NumberSelectManyGroups::Check("t", rows, over, upTo); };
    };
    // The 9 puts this whole row under the first limit, so 3 and 5 must have a layout there too.
    EXPECT_NO_THROW(scattered({Pool(6, {3, 5, 9})}, ColumnRowData(4, 3), ColumnRowData(3, 2))());
    // The largest count is 5, so the second limit applies, and 2 by 2 has only four places for
    // five pictures.
    Refuses(scattered({Pool(7, {2, 5})}, ColumnRowData(4, 3), ColumnRowData(2, 2)), "t: task 7 has no layout of 5 pictures up to five");
    // 4 shows in the large limits beside a 9: it needs a layout there too.
    Refuses(scattered({Pool(8, {4, 9})}, ColumnRowData(1, 3), ColumnRowData(3, 2)), "t: task 8 has no layout of 4 pictures over five");
}

// CanUse is compared with an independent count of the narrow pictures in each category, so the two
// must agree for the whole shipped table and not for a few chosen categories.
TEST(MoreOrFewerPictures, ThePanelsDrawOnlyCategoriesWithEnoughNarrowPicturesAndNeverTheExcludedOnes) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<int> usable;
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All()) {
        if (NumberSelectMany1Controller::CanUse(category, 3)) usable.insert(category.CommonSpriteCategoryId());
        const bool excluded = std::ranges::count(NumberSelectMany1Controller::EXCLUDED_CATEGORY_IDS, category.CommonSpriteCategoryId()) > 0;
        if (excluded) {
            // One picture is the smallest demand made here, so a refusal shows that the exclusion
            // itself decides and not a shortage of pictures.
            EXPECT_FALSE(NumberSelectMany1Controller::CanUse(category, 1)) << category.Name();
            continue;
        }
        // The filter repeats the two conditions a panel picture must meet, the narrow shape and
        // the category, without going through CanUse.
        const auto narrow = NumberSelectManyGroups::Pictures([&](const CommonSpriteMaster& sprite) {
            return NumberSelectManyGroups::IsNarrowNumberPicture(sprite) && sprite.SpriteCategoryId() == category.CommonSpriteCategoryId();
        });
        EXPECT_EQ(NumberSelectMany1Controller::CanUse(category, 3), narrow.size() >= 3) << category.Name();
    }
    // Two at least, so the category can change from one screen to the next.
    EXPECT_GE(usable.size(), 2u);
}

TEST(MoreOrFewerShapes, TwentySevenColourPairsOfTwoColoursAndShapesOfBothCounts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto& pairs = NumberSelectMany4Controller::COLOR_PAIRS;
    EXPECT_EQ(pairs.size(), 27u);
    // A set drops repeats, so equal sizes mean that no pair is listed twice. The same two colours
    // in the opposite order would still count as another pair.
    EXPECT_EQ(std::set(pairs.begin(), pairs.end()).size(), pairs.size());
    for (const auto& [a, b] : pairs) EXPECT_NE(a, b);
    EXPECT_NO_THROW(NumberSelectMany4Controller::CheckShapes("number_select_many_count_4"));
}

using MoreOrFewerScreen = NumberTest::ShippedScreen;

// The first half opens four tasks to compare the title with the number of panels; the second half
// plays one of them through a miss and a right answer.
TEST_F(MoreOrFewerScreen, PanelsTitleByTheirNumberAndAWrongTapThenARightOneCountsOneMiss) {
    struct Case {
        int taskId;
        size_t panels;
        const char* titleCase;
    };
    // Mission 1 draws from two counts, mission 3 from three.
    for (const Case& c : {Case{1, 2, "more"}, Case{2, 2, "fewer"}, Case{11, 3, "most"}, Case{12, 3, "fewest"}}) {
        SCOPED_TRACE(c.taskId);
        auto* work = Open<NumberSelectMany1Controller>("Work/Common/NumberSelectMany/NumberSelectMany1", "number_select_many_count_1", c.taskId);
        ASSERT_EQ(work->Panels().size(), c.panels);
        // The expected title is built from the shipped row with the named case, so the test pins
        // which case is chosen and not the wording.
        EXPECT_EQ(board->host.title.text, row->Title({}, c.titleCase).text);
        for (const auto* panel : work->Panels()) EXPECT_EQ(panel->SpriteButtons().size(), static_cast<size_t>(panel->Number()));
    }
    // The loop ended on task 12, so task 11 is opened again to have a fresh three-panel screen
    // with no answers given.
    auto* work = Open<NumberSelectMany1Controller>("Work/Common/NumberSelectMany/NumberSelectMany1", "number_select_many_count_1", 11);
    const auto& panels = work->Panels();
    // The search goes by the counts the panels hold, since their order on the screen is not
    // assumed.
    const auto wrong = std::ranges::find_if(panels, [&](const auto* p) { return p->Number() != work->CorrectCount(); });
    const auto right = std::ranges::find_if(panels, [&](const auto* p) { return p->Number() == work->CorrectCount(); });
    board->Tap((*wrong)->AnswerButton()->GetNode());
    // The wrong answer gets a second to play out before the next tap.
    board->Seconds(1.0f);
    board->Tap((*right)->AnswerButton()->GetNode());
    // The longer run leaves room for the counting, which comes before the right answer is
    // reported.
    board->Seconds(6.0f);
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_TRUE(board->host.blockedAtRightAnswer) << "the counting runs under the tap block";
}

TEST_F(MoreOrFewerScreen, TouchingPicturesNumbersThemInTheOrderOfFirstTouch) {
    auto* work = Open<NumberSelectMany2Controller>("Work/Common/NumberSelectMany/NumberSelectMany2", "number_select_many_count_2", 1);
    // The largest group is taken because the test needs two different pictures in one group.
    const auto* group = std::ranges::max(work->Buttons(), {}, [](const auto* b) { return b->SpriteButtons().size(); });
    const auto& pictures = group->SpriteButtons();
    ASSERT_GE(pictures.size(), 2u);
    const auto shown = [](const SpriteButtonWithNumberSimple* picture) { return AdditionCoreTest::TextOf(picture->NumberEffect()->GetNode()->GetComponentInChildren<Platform::TextBase>(true)); };
    board->Tap(pictures[1]->GetNode());
    board->Tap(pictures[0]->GetNode());
    // The third tap goes back to the picture touched first. It must keep its 1; if a repeated
    // touch counted again, the expected text below would not match.
    board->Tap(pictures[1]->GetNode());
    board->Seconds(0.5f);
    EXPECT_EQ(shown(pictures[1]), "1");
    EXPECT_EQ(shown(pictures[0]), "2");
    EXPECT_EQ(board->host.answers.size(), 0u) << "touching pictures answers nothing";
}

TEST_F(MoreOrFewerScreen, TheMixedPicturesAreSixAndFourOfTwoThingsAndTheTitleNamesTheirCategory) {
    auto* work = Open<NumberSelectMany3Controller>("Work/Common/NumberSelectMany/NumberSelectMany3", "number_select_many_count_3", 1);
    ASSERT_EQ(work->Groups().size(), 2u);
    EXPECT_EQ(work->Groups()[0].size(), 6u);
    EXPECT_EQ(work->Groups()[1].size(), 4u);
    // One picture of each group is compared: the things must differ, or the two groups could not
    // be told apart.
    EXPECT_NE(work->Groups()[0].front()->SpriteRenderer()->sprite(), work->Groups()[1].front()->SpriteRenderer()->sprite());
    EXPECT_NE(board->host.title.text.find("を  えらんでね"), std::string::npos);
    // Index 0 belongs to the six and index 1 to the four, so the wrong button is 1 when more is
    // asked and 0 when fewer is.
    const auto wrong = work->AnswerButtons()[work->IsMore() ? 1 : 0];
    board->Tap(wrong->GetNode());
    board->Seconds(1.0f);
    EXPECT_EQ(board->host.Misses(), 1);
}

TEST_F(MoreOrFewerScreen, TheShapesHoldNineAndEightCellsAndAWrongTapLeavesBothTappable) {
    auto* work = Open<NumberSelectMany4Controller>("Work/Common/NumberSelectMany/NumberSelectMany4", "number_select_many_count_4", 1);
    ASSERT_EQ(work->Buttons().size(), 2u);
    // A multiset lets the two shapes stand in either order while still demanding one of eight and
    // one of nine.
    std::multiset<int> cells;
    for (const auto* button : work->Buttons()) cells.insert(static_cast<int>(button->GetShape()->ShapeSprites().size()));
    EXPECT_EQ(cells, (std::multiset<int>{8, 9}));
    // The controller's counts must follow the order of its buttons, because the wrong button below
    // is chosen from Counts and then tapped through Buttons.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(static_cast<int>(work->Buttons()[i]->GetShape()->ShapeSprites().size()), work->Counts()[i]);
    // With two buttons, one is right and the other wrong. If the first is correct the wrong index
    // is 1, and 1 - wrong then gives the right one.
    size_t wrong = NumberSelectMany4Controller::IsCorrect(work->Counts()[0], work->IsMore()) ? 1 : 0;
    board->Tap(work->Buttons()[wrong]->GetNode());
    board->Seconds(1.0f);
    // This tap is registered only if the miss has left the other shape tappable.
    board->Tap(work->Buttons()[1 - wrong]->GetNode());
    board->Seconds(8.0f);
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(board->host.Rights(), 1);
}

}  // namespace
}  // namespace MyProject
