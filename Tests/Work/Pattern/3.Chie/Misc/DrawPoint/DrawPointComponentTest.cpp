// The point-drawing grid's gesture and model picture on the shipped widgets, with and without a work
// scene: which arrivals on a dot are reported, what happens to the line after a right or a wrong one,
// and the model drawn on the grid's dot positions.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/AreaHost.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint {
namespace {

using Platform::UITestInput::MoveTo;
using Platform::UITestInput::Press;
using Platform::UITestInput::Release;

// One report from the grid: the dots' grid points are copied, while the line is kept as a pointer
// so that a test can ask whether it is still the grid's current line.
struct Hit {
    glm::ivec2 start, end;
    DrawPointLine* line;
};

// A 3 x 3 grid of shipped dots two units apart, centred on the origin (grid point (0, 0) at the top
// left, world (-2, 2)); right is any line whose pieces are all in `figure`.
struct Grid : DragTest::DragBoard {
    // The host takes the camera of the base class, which is constructed before any member. The
    // nine dots are placed row by row: i = 5 gives grid point (2, 1), which stands at world (2,
    // 0).
    explicit Grid(bool withScene, bool withJudge = true) : host({0, 0, 16, 8}, camera) {
        grid = shipped.Place("Common/DrawPoint/DrawPointGrid", {0, 0})->GetComponent<DrawPointComponent>();
        for (int i = 0; i < 9; ++i) {
            auto* dot = shipped.Place("Common/DrawPoint/DrawPointDot", WorldOf({i % 3, i / 3}))->GetComponent<DrawPointDot>();
            dot->Setup(i % 3, i / 3);
        }
        // A line is judged by its pieces, so (0,0)-(2,0) fails on (1,0)-(2,0) although its first
        // half is in the figure. The figure is read at each call, not copied into the judge.
        DrawPointComponent::OnIsCorrectDelegate judge = [this](DrawPointDot* s, DrawPointDot* e) {
            for (const DrawPointStageLineData& piece : DrawPointUtils::GetLineDatas(*s, *e))
                if (std::find(figure.begin(), figure.end(), piece) == figure.end()) return false;
            return true;
        };
        // The callbacks hold this and write into begun and hits, so a Grid has to stay where it
        // was built for as long as its scene lives.
        grid->Setup(withScene ? &host : nullptr, Platform::Color{0, 0, 1, 1}, [this](DrawPointDot* d) { begun.push_back(d->Point()); },
                    [this](DrawPointDot* s, DrawPointDot* e, DrawPointLine* l) { hits.push_back({s->Point(), e->Point(), l}); },
                    withJudge ? judge : nullptr);
        engine.Step();
    }
    // The scene is torn down in the destructor body, while the host and the lists the callbacks
    // write to still exist. Members are destroyed only after the body has run.
    ~Grid() { DestroyScene(); }

    // Grid rows count downwards and world y upwards, hence the minus sign for y: grid point (1, 2)
    // stands at world (0, -2).
    static glm::vec2 WorldOf(glm::ivec2 p) { return {-2.0f + 2.0f * static_cast<float>(p.x), 2.0f - 2.0f * static_cast<float>(p.y)}; }
    void Down(glm::vec2 world) {
        Press(Screen(world));
        engine.Step();
    }
    void Move(glm::vec2 world) {
        MoveTo(Screen(world));
        engine.Step();
    }
    void Lift(glm::vec2 world) {
        Release(Screen(world));
        engine.Step(2);
    }
    int LiveLines() const {
        int n = 0;
        // The search takes in inactive nodes as well, and ActiveSelf adds one or zero for each, so
        // a line that is switched off is not counted.
        for (auto* line : grid->GetNode()->GetComponentsInChildren<DrawPointLine>(true)) n += line->GetNode()->ActiveSelf();
        return n;
    }

    WidgetTest::AreaHost host;
    WidgetTest::ShippedWidgets shipped;
    DrawPointComponent* grid = nullptr;
    std::vector<DrawPointStageLineData> figure{DrawPointStageLineData({0, 0}, {1, 0}), DrawPointStageLineData({1, 0}, {1, 1})};
    std::vector<glm::ivec2> begun;
    std::vector<Hit> hits;
};

// The figure is the corner (0,0)-(1,0)-(1,1), drawn in one stroke. Each right arrival ends one
// line and begins the next at the same dot, so two hits come from a single press.
TEST(DrawPointComponent, ARightLineIsHandedOverAndTheNextStartsAtTheDotReachedWithoutLifting) {
    for (const bool withScene : {true, false}) {
        SCOPED_TRACE(withScene ? "in a work scene" : "without a work scene: the main camera's points");
        Grid g(withScene);
        g.Down(Grid::WorldOf({0, 0}));
        ASSERT_EQ(g.begun, std::vector<glm::ivec2>{glm::ivec2(0, 0)});
        // World (-1, 2) is halfway between the dots at (-2, 2) and (0, 2). Moving through it takes
        // the finger off the start dot before it arrives at the next one.
        g.Move({-1, 2});
        EXPECT_TRUE(g.hits.empty()) << "between dots nothing is reported";
        g.Move(Grid::WorldOf({1, 0}));
        ASSERT_EQ(g.hits.size(), 1u);
        EXPECT_EQ(g.hits[0].end, glm::ivec2(1, 0));
        DrawPointLine* first = g.hits[0].line;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->EndWorldPoint(), glm::vec3(Grid::WorldOf({1, 0}), 0)) << "snapped onto the dot";
        EXPECT_NE(g.grid->CurrentLine(), first) << "the owner's now";
        EXPECT_EQ(g.begun.size(), 2u) << "a new line starts under the finger";
        EXPECT_EQ(g.begun.back(), glm::ivec2(1, 0));

        // World (0, 1) lies between the dots (1,0) and (1,1). This stop off the dots matters
        // because a second arrival is reported only once the finger has left the dot reported
        // before.
        g.Move({0, 1});
        g.Move(Grid::WorldOf({1, 1}));
        ASSERT_EQ(g.hits.size(), 2u);
        EXPECT_EQ(g.hits[1].start, glm::ivec2(1, 0));
        EXPECT_EQ(g.hits[1].end, glm::ivec2(1, 1));
        g.Lift(Grid::WorldOf({1, 1}));
        EXPECT_EQ(g.LiveLines(), 2) << "the two drawn lines stay, the one begun at the last dot goes";
    }
}

// The line (0,0)-(0,1) is not in the figure, so the judge refuses it. The grid then keeps the same
// line object from the first dot, and every later arrival in this test is another end for that
// line.
TEST(DrawPointComponent, AWrongLineStaysWithTheFingerAndIsReportedAgainOnlyAfterLeavingEveryDot) {
    Grid g(true);
    g.Down(Grid::WorldOf({0, 0}));
    g.Move(Grid::WorldOf({0, 0}) + glm::vec2(0.2f, 0));
    EXPECT_TRUE(g.hits.empty()) << "the start dot itself is never an end";
    g.Move(Grid::WorldOf({0, 1}));
    ASSERT_EQ(g.hits.size(), 1u);
    DrawPointLine* wrong = g.hits[0].line;
    EXPECT_EQ(g.grid->CurrentLine(), wrong) << "a wrong line stays the current line";
    g.Move(Grid::WorldOf({0, 1}) + glm::vec2(0.1f, 0));
    EXPECT_EQ(g.hits.size(), 1u) << "resting on the dot reports nothing more";
    // World (-1, 0) is midway between the dots (0,1) and (1,1), clear of both. Here the line's end
    // lets go of the dot and the next arrival can be reported.
    g.Move({-1, 0});
    EXPECT_NEAR(wrong->EndWorldPoint().x, -1.0f, 1e-4f) << "it follows the finger again";
    EXPECT_NEAR(wrong->EndWorldPoint().y, 0.0f, 1e-4f);
    g.Move(Grid::WorldOf({0, 1}));
    EXPECT_EQ(g.hits.size(), 2u) << "coming back reports it again";
    // The flag is one for every dot: straight from a reported dot into the next one reports nothing.
    g.Move(Grid::WorldOf({1, 1}));
    EXPECT_EQ(g.hits.size(), 2u);
    g.Move({-1, 0});
    // The same dot that gave nothing a moment ago is now reported, because the finger passed
    // through open space first. The line still starts at (0,0), so this is the diagonal to (1,1),
    // which is wrong as well.
    g.Move(Grid::WorldOf({1, 1}));
    EXPECT_EQ(g.hits.size(), 3u);
    g.Lift(Grid::WorldOf({0, 1}));
    EXPECT_EQ(g.LiveLines(), 0);
    EXPECT_EQ(g.grid->CurrentLine(), nullptr);
}

TEST(DrawPointComponent, ATouchThatMissesEveryDotOrComesWhileTapsAreBlockedDrawsNothing) {
    Grid g(true);
    // World (-1, 1) is the middle of the square formed by the four dots at the top left. A press
    // that begins off the dots stays without a line even when the finger later crosses two of
    // them.
    g.Down({-1, 1});
    g.Move(Grid::WorldOf({0, 0}));
    g.Move(Grid::WorldOf({1, 0}));
    g.Lift(Grid::WorldOf({1, 0}));
    EXPECT_TRUE(g.begun.empty());
    EXPECT_TRUE(g.hits.empty());
    EXPECT_EQ(g.LiveLines(), 0);

    {
        // The block lasts as long as this object, so the braces decide which touches are refused.
        // Without them the presses further down would be refused too.
        auto block = TapBlocker::Block("test");
        g.Down(Grid::WorldOf({0, 0}));
        g.Move(Grid::WorldOf({1, 0}));
    }
    EXPECT_TRUE(g.begun.empty()) << "blocked";

    // A lift while blocked is ignored too: the line stays until an accepted end.
    g.Down(Grid::WorldOf({0, 0}));
    g.Move({-1, 0});
    {
        auto block = TapBlocker::Block("test");
        g.Lift({-1, 0});
    }
    EXPECT_NE(g.grid->CurrentLine(), nullptr);
    // The blocked lift left the line without an end. This press lands on no dot and so begins
    // nothing new, and the lift after it is accepted and clears the old line.
    g.Down({-1, 0});
    g.Lift({-1, 0});
    EXPECT_EQ(g.grid->CurrentLine(), nullptr);
}

// The line (0,0)-(1,0) is in the figure and would be right with the judge in place, so only the
// empty delegate can make it wrong. It is still reported as a hit.
TEST(DrawPointComponent, WithoutAJudgeEveryLineIsWrong) {
    Grid g(false, false);
    g.Down(Grid::WorldOf({0, 0}));
    g.Move(Grid::WorldOf({1, 0}));
    ASSERT_EQ(g.hits.size(), 1u);
    EXPECT_EQ(g.grid->CurrentLine(), g.hits[0].line) << "kept as a wrong line";
}

TEST(SampleArea, TheModelIsDrawnOnTheGridsDotPositionsAndOnlyItsParentTurns) {
    DragTest::DragBoard board;
    WidgetTest::ShippedWidgets shipped;
    Platform::Node* area = shipped.Place("Common/DrawPoint/DrawPointSample", {3, 0});
    auto* sample = area->GetComponent<SampleArea>();
    const DrawPointStageData stage(3, 2, false, {DrawPointStageLineData({0, 0}, {1, 0}), DrawPointStageLineData({2, 0}, {1, 1})}, false);
    // Positions run row by row over the 3 x 2 stage, so the index is y * 3 + x: point (2,0) is
    // position 2 and point (1,1) is position 4. The checks on the second line rely on this.
    const std::vector<glm::vec2> positions = stage.GetLayoutPositionsByLayoutSpacing(1.5f);
    sample->Setup(stage, positions, 90.0f, Platform::Color{0, 1, 0, 1});
    ASSERT_EQ(sample->SampleDots().size(), 6u);
    ASSERT_EQ(sample->SampleLines().size(), 2u);
    EXPECT_EQ(sample->SampleDots()[4]->GetNode()->LocalPosition(), glm::vec3(positions[4], 0));
    auto* second = sample->SampleLines()[1]->GetNode()->GetComponent<Platform::LineRenderer>();
    EXPECT_EQ(second->GetPosition(0), glm::vec3(positions[2], 0));
    EXPECT_EQ(second->GetPosition(1), glm::vec3(positions[4], 0));
    EXPECT_EQ(second->startColor(), (Platform::Color{0, 1, 0, 1}));
    // The turn is on the node that holds the dots and lines, which is why their local positions
    // above still equal the layout. The pointer is taken before Clear, since the list it is
    // reached through is empty afterwards.
    Platform::Node* parent = sample->SampleDots()[0]->GetNode()->Parent();
    EXPECT_NEAR(parent->LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(area->LocalEulerAngles().z, 0.0f, 1e-3f) << "the area's own node keeps its angle";
    sample->Clear();
    board.engine.Step();
    EXPECT_TRUE(sample->SampleDots().empty());
    EXPECT_TRUE(parent->GetComponentsInChildren<DrawPointSampleLine>(false).empty());
}

}  // namespace
}  // namespace MyProject::DrawPoint
