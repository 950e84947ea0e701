// What a point-drawing task asks for as lines are drawn: which lines are right, when the figure is
// done, the overlap of two figures, and the drawn lines kept on screen.
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"

namespace MyProject::DrawPoint {
namespace {

using Line = DrawPointStageLineData;

// Judging and drawing are separate steps here: IsCorrect tests a line against the whole figure and
// Draw takes its pieces off what remains. The line (0,0)-(2,0) breaks at the middle dot into
// (0,0)-(1,0) and (1,0)-(2,0), and a single piece outside the figure makes the whole line wrong.
TEST(DrawPointAnswer, ALineOverADotOutsideTheFigureIsWrongAndTheFiguresLinesFinishIt) {
    // A 3 x 3 stage of (0,0)-(1,0) and (1,0)-(1,1).
    DrawPointAnswer answer({Line({0, 0}, {1, 0}), Line({1, 0}, {1, 1})});
    EXPECT_FALSE(answer.IsCorrect({0, 0}, {2, 0})) << "its second piece is not in the figure";
    EXPECT_FALSE(answer.IsCorrect({0, 0}, {1, 1}));
    EXPECT_TRUE(answer.IsCorrect({1, 0}, {0, 0})) << "either way round";
    answer.Draw({1, 0}, {0, 0});
    EXPECT_FALSE(answer.IsFinished());
    EXPECT_TRUE(answer.IsCorrect({0, 0}, {1, 0})) << "a drawn line stays right";
    answer.Draw({0, 0}, {1, 0});
    // Two draws of the same piece, one in each direction, leave one line to go. Counting strokes
    // instead of pieces would have finished the figure here.
    EXPECT_EQ(answer.Remaining(), std::vector<Line>{Line({1, 0}, {1, 1})}) << "drawing it again takes nothing more";
    answer.Draw({1, 1}, {1, 0});
    EXPECT_TRUE(answer.IsFinished());
}

TEST(DrawPointAnswer, OneLongLineTakesEveryPieceItCovers) {
    // The first two lines lie end to end on the top row, so one stroke from (2,0) to (0,0) covers
    // both, and the third hangs off the corner to show that only covered pieces are taken.
    DrawPointAnswer answer({Line({0, 0}, {1, 0}), Line({1, 0}, {2, 0}), Line({0, 0}, {0, 1})});
    ASSERT_TRUE(answer.IsCorrect({2, 0}, {0, 0}));
    answer.Draw({2, 0}, {0, 0});
    EXPECT_EQ(answer.Remaining(), std::vector<Line>{Line({0, 0}, {0, 1})});
}

TEST(DrawPointAnswer, TheOverlapOfTwoFiguresHoldsALineOfBothOnce) {
    // The second figure gives the shared line from its other end, so the merge has to match lines
    // regardless of direction. Two lines and two lines give three, in the order they first appear.
    const DrawPointAnswer answer = DrawPointAnswer::Union({Line({0, 0}, {1, 0}), Line({1, 0}, {1, 1})},
                                                          {Line::AsStored({1, 0}, {0, 0}), Line({0, 1}, {1, 1})});
    EXPECT_EQ(answer.LineDatas(), (std::vector<Line>{Line({0, 0}, {1, 0}), Line({1, 0}, {1, 1}), Line({0, 1}, {1, 1})}));
    DrawPointAnswer play = answer;
    for (const auto& [a, b] : std::vector<std::pair<glm::ivec2, glm::ivec2>>{{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}}) play.Draw(a, b);
    EXPECT_FALSE(play.IsFinished());
    play.Draw({0, 1}, {1, 1});
    EXPECT_TRUE(play.IsFinished());
}

TEST(DrawPointAnswer, ALineDrawnAgainTheSameWayIsTakenOffTheScreenTheOtherWayItStays) {
    DragTest::DragBoard board;
    WidgetTest::ShippedWidgets shipped;
    Platform::Node* grid = shipped.Place("Common/DrawPoint/DrawPointGrid", {0, 0});
    auto* source = grid->GetComponentInChildren<DrawPointLine>(true);
    const auto draw = [&](glm::vec3 from, glm::vec3 to) {
        DrawPointLine* line = Platform::Instantiate(source, grid);
        line->Open(from);
        line->SetEndPosition(to);
        return line;
    };
    DrawPointLine* first = draw({0, 0, 0}, {2, 0, 0});
    DrawPointLine* back = draw({2, 0, 0}, {0, 0, 0});
    DrawPointLine* again = draw({0, 0, 0}, {2, 0, 0});
    DrawPointLine* other = draw({0, 0, 0}, {0, 2, 0});
    // Only the third line has both the start and the end of an earlier one. The second runs
    // backwards and the fourth shares just its start, so both stay. TakeRepeats also edits the
    // list it is given, which is why a second call finds nothing.
    std::vector<DrawPointLine*> drawn{first, back, again, other};
    EXPECT_EQ(DrawPointAnswer::TakeRepeats(drawn), std::vector<DrawPointLine*>{again});
    EXPECT_EQ(drawn, (std::vector<DrawPointLine*>{first, back, other}));
    EXPECT_TRUE(DrawPointAnswer::TakeRepeats(drawn).empty());
}

}  // namespace
}  // namespace MyProject::DrawPoint
