/*
 * Checks the arithmetic that places forty stages on four pages of ten and derives from a progress
 * count which page opens, which one is cleared and which stage has the focus. Stage numbers count
 * from 1 and stage indexes from 0, so a number is lowered by one before an index function gets it.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace MyProject::ThemeWorkStageSelectSceneUtils;

TEST(ThemeWorkStageSelectSceneUtils, StagesFallOnFourPagesOfTen) {
    struct Case { int stageNumber; int page; int button; };
    for (const Case& c : {Case{1, 0, 0}, Case{10, 0, 9}, Case{11, 1, 0}, Case{17, 1, 6}, Case{26, 2, 5}, Case{40, 3, 9}}) {
        EXPECT_EQ(GetPageIndexByStageNumber(c.stageNumber), c.page) << c.stageNumber;
        EXPECT_EQ(GetPageIndexByStageIndex(c.stageNumber - 1), c.page) << c.stageNumber;
        EXPECT_EQ(GetStageButtonIndex(c.stageNumber - 1), c.button) << c.stageNumber;
    }
    // A finished theme (progress 40) focuses the last stage, on the last page.
    EXPECT_EQ(GetFocusStageIndex(40), 39);
    EXPECT_EQ(GetPageIndexByStageIndex(GetFocusStageIndex(40)), 3);
    // Progress 25 is used unchanged as an index, which puts the focus on stage number 26.
    EXPECT_EQ(GetFocusStageIndex(25), 25);
}

TEST(ThemeWorkStageSelectSceneUtils, APageOpensAtItsFirstStageAndClosesAtItsTenth) {
    struct Case { int page; int progress; bool canSelect; bool isCleared; };
    // Page 1 holds stages 11 to 20: progress 10 opens it, 19 still leaves it uncleared and 20
    // clears it.
    for (const Case& c : {Case{0, 0, true, false}, Case{1, 9, false, false}, Case{1, 10, true, false}, Case{1, 19, true, false},
                          Case{1, 20, true, true}, Case{3, 40, true, true}, Case{3, 29, false, false}}) {
        EXPECT_EQ(CanSelectPage(c.page, c.progress), c.canSelect) << c.page << " at " << c.progress;
        EXPECT_EQ(IsClearedPage(c.page, c.progress), c.isCleared) << c.page << " at " << c.progress;
    }
}

TEST(ThemeWorkStageSelectSceneUtils, TheTenthStageOfAPageAndNoStageCountAsLast) {
    for (int stage : {0, 10, 20, 30, 40}) EXPECT_TRUE(IsPlayedLastStagePerPage(stage)) << stage;
    for (int stage : {-1, 1, 9, 11, 39}) EXPECT_FALSE(IsPlayedLastStagePerPage(stage)) << stage;
}

}  // namespace
