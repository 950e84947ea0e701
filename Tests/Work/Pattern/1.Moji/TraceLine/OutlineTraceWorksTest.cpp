// The two outline tracing works on their shipped templates and rows: the outline laid from a random
// corner in a random direction on the picture's edge, the portrait card, the answers, the hidden
// picture's reveal, the no-repeat draw, and the rows the works refuse.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Tests/Work/Pattern/1.Moji/TraceLine/TraceLineBoard.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTrace.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine3/TraceLine3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine4/TraceLine4Controller.h"

namespace MyProject {
namespace {

using TraceLineTest::LineBoard;
namespace OutlineTrace = TraceLine::OutlineTrace;

// Builds a pattern row with the fixed id 1 and picture 101, so that a test states only the
// placement and colour it is about.
TraceLine3PatternMaster Row(float x, float y, float angle, float scale, Platform::Color color = {}, float bright = 0) {
    return TraceLine3PatternMaster(1, "101", x, y, angle, scale, 0.3f, color, bright, false);
}

// A unit square's corners, counter-clockwise from the lower left.
const std::vector<glm::vec2> kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

TEST(OutlineTrace, TheOutlineStartsAtTheDrawnCornerGoesEitherWayAndIsPlacedTurnedAndScaledByTheRow) {
    // The start does not name the first corner. It says how many corners are moved from the end of
    // the list to its front: start 1 gives corners 3, 0, 1, 2 and start 3 gives 1, 2, 3, 0.
    // Reversing comes after that, so start 1 reversed gives 2, 1, 0, 3.
    struct Case {
        int start;
        bool reversed;
        std::vector<glm::vec3> points;
    };
    // Scale 2, a quarter turn, then moved by (1, 0): corner (x, y) lands on (1 - 2y, 2x).
    const TraceLine3PatternMaster row = Row(1, 0, 90, 2);
    // Corner 0 worked through: (-1, -1) scaled by 2 is (-2, -2), a quarter turn makes it (2, -2),
    // and the move by (1, 0) puts it at (3, -2), the first point of the first case.
    for (const Case& c : {Case{0, false, {{3, -2, 0}, {3, 2, 0}, {-1, 2, 0}, {-1, -2, 0}}},
                          Case{1, false, {{-1, -2, 0}, {3, -2, 0}, {3, 2, 0}, {-1, 2, 0}}},
                          Case{1, true, {{-1, 2, 0}, {3, 2, 0}, {3, -2, 0}, {-1, -2, 0}}},
                          Case{3, false, {{3, 2, 0}, {-1, 2, 0}, {-1, -2, 0}, {3, -2, 0}}}}) {
        const std::vector<glm::vec3> points = OutlineTrace::TracedPoints(kSquare, row, c.start, c.reversed);
        // The sizes must agree before the points are read by index.
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // The turn by an angle leaves small rounding errors, so the coordinates are compared
            // with a tolerance.
            EXPECT_NEAR(points[i].x, c.points[i].x, 1e-5f) << c.start << (c.reversed ? " reversed" : "") << " point " << i;
            EXPECT_NEAR(points[i].y, c.points[i].y, 1e-5f) << c.start << (c.reversed ? " reversed" : "") << " point " << i;
        }
    }
}

TEST(OutlineTrace, BrightLowersTheLinesValueAndNoneKeepsIt) {
    const Platform::Color orange{0.8f, 0.4f, 0.2f, 1.0f};
    struct Case {
        float bright;
        Platform::Color expected;
    };
    // Bright is taken off the value, the largest channel, and the others keep their ratio to it:
    // 0.8 - 0.25 = 0.55, which is 0.6875 of 0.8, so 0.4 becomes 0.275 and 0.2 becomes 0.1375.
    // Taking off 1.0 would go below zero and gives black. Alpha is left alone.
    for (const Case& c : {Case{0.0f, orange}, Case{0.25f, {0.55f, 0.275f, 0.1375f, 1.0f}}, Case{1.0f, {0, 0, 0, 1}}}) {
        const Platform::Color got = OutlineTrace::LineColor(Row(0, 0, 0, 1, orange, c.bright));
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f) << c.bright;
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f) << c.bright;
        EXPECT_NEAR(got.b, c.expected.b, 1e-3f) << c.bright;
        EXPECT_FLOAT_EQ(got.a, 1.0f);
    }
}

TEST(OutlineTrace, ATaskWithoutItsPatternOrAPatternWithoutItsPictureIsRefusedNamingIt) {
    LineBoard board;  // the catalogue
    using Tasks = MasterTableObject<WorkTaskPatternMaster>;
    using Patterns = MasterTableObject<TraceLine3PatternMaster>;
    struct Case {
        std::vector<WorkTaskPatternMaster> tasks;
        std::vector<TraceLine3PatternMaster> patterns;
        const char* fault;
    };
    // The only pattern in the table has id 1, so every other id a task names is missing.
    const std::vector<TraceLine3PatternMaster> one{Row(0, 0, 0, 1)};
    // In the first case task 1 and the first pattern of task 2 are in order, so the check has to
    // go through every task and every id to reach the missing 4. The second case is a task with an
    // empty list, the third a pattern whose picture is not in the catalogue.
    const std::vector<Case> cases{
        {{WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(2, {1, 4})}, one, "task 2: no pattern 4"},
        {{WorkTaskPatternMaster(3, {})}, one, "task 3: no pattern"},
        {{WorkTaskPatternMaster(1, {1})}, {TraceLine3PatternMaster(1, "no such picture", 0, 0, 0, 1, 0.3f, {}, 0, false)},
         "pattern 1: no picture no such picture"},
    };
    for (const Case& c : cases) {
        try {
            OutlineTrace::CheckTables(Tasks(c.tasks), "tasks", Patterns(c.patterns), "patterns");
            // Reached only when the tables were accepted without an exception.
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const MasterDataException& e) {
            // Looks for the fault inside the message, so the text around it may change but the
            // task or pattern must still be named.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    const Patterns patterns(one);
    // The counterpart: the same pattern with a task that names only it passes, so the refusals
    // above come from the faults and not from the row.
    EXPECT_NO_THROW(OutlineTrace::CheckTables(Tasks({WorkTaskPatternMaster(1, {1})}), "tasks", patterns, "patterns"));
}

// The first point of the traced line, in the renderer's frame.
glm::vec3 FirstPoint(SplineGroup::SplineGroupRenderer& renderer) { return renderer.GetSplineGroup()->PointsList().front().front(); }

TEST(TraceLine3, TheSamePatternStartsWhereverItIsDrawnAndTheOutlineLiesOnThePicture) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_3_1");
    std::set<std::pair<int, int>> starts;
    // The same mission and task are opened eight times, so what differs between the rounds comes
    // from the drawing and not from the row.
    for (int i = 0; i < 8; ++i) {
        auto* work = board.Open<TraceLine3::TraceLine3Controller>(shipped, 1, 1);
        const TraceLine3PatternMaster& row = *work->Pattern();
        // Every knot is a corner of the picture's outline, placed as the picture is.
        const auto& knots = work->m_splineContainer->spline().Knots();
        // Fewer than three corners would enclose no area.
        ASSERT_GE(knots.size(), 3u);
        Platform::Node* picture = work->m_spriteRenderer->GetNode();
        EXPECT_EQ(glm::vec2(picture->LocalPosition()), row.Position());
        EXPECT_FLOAT_EQ(picture->LocalScale().x, row.Scale());
        const glm::vec3 first = FirstPoint(*work->m_splineGroupRenderer.Get());
        // Ties the two forms of the line together: the first point the finger has to follow is the
        // first knot of the spline.
        EXPECT_NEAR(first.x, knots.front().Position.x, 1e-3f);
        EXPECT_NEAR(first.y, knots.front().Position.y, 1e-3f);
        // Kept as whole hundredths, because the set needs values it can order and compare exactly.
        starts.insert({static_cast<int>(first.x * 100), static_cast<int>(first.y * 100)});
    }
    EXPECT_GT(starts.size(), 1u) << "the start is drawn anew each time";
}

TEST(TraceLine3, APortraitPictureTurnsTheCardAndKeepsThePictureUpright) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_3_1");
    std::set<bool> seen;
    // Which pattern comes is left to chance, so the task is opened until both kinds have been
    // seen, at most 60 times.
    for (int i = 0; i < 60 && seen.size() < 2; ++i) {
        auto* work = board.Open<TraceLine3::TraceLine3Controller>(shipped, 9, 1);
        const bool portrait = work->Pattern()->IsPortrait();
        // The whole card is turned by 90 degrees for a portrait picture, and the hopping node
        // inside is turned back by as much.
        EXPECT_FLOAT_EQ(work->m_parent->LocalEulerAngles().z, portrait ? 90.0f : 0.0f);
        const float hop = work->m_tweenSpriteCorrect->GetNode()->LocalEulerAngles().z;
        // The angle may come as -90 or as 270, so it is brought into 0 to 360 first: -90 + 360 =
        // 270, and 0 + 360 leaves 0. Together with the card's 90 degrees, 270 makes a full turn,
        // which keeps the picture upright.
        EXPECT_NEAR(std::fmod(hop + 360.0f, 360.0f), portrait ? 270.0f : 0.0f, 1e-3f);
        seen.insert(portrait);
    }
    EXPECT_EQ(seen.size(), 2u) << "mission 9 draws both kinds";
}

TEST(TraceLine3, TheTracedOutlineHopsThePictureAndAnswersOnceAfterTheDelay) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_3_1");
    auto* work = board.Open<TraceLine3::TraceLine3Controller>(shipped, 2, 3);
    // The pattern may be any that the task offers, so the expected name and voice are taken from
    // the picture of the pattern that was drawn.
    const CommonSpriteMaster* picture = KanaCoreTest::KanaCoreBoard::Picture(work->Pattern()->CommonSpriteId().c_str());
    EXPECT_EQ(board.host->title.text, shipped.Title({{"name", picture->Name(), picture->VoiceFileName()}}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({{"name", picture->Name(), picture->VoiceFileName()}}).voices);
    SplineFigureTest::TraceEveryStroke(board.engine, *work->m_splineGroupRenderer.Get());
    EXPECT_TRUE(board.host->answers.empty()) << "the answer waits for the hop";
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    // Steps on after the first answer so that a second one would show in the list.
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(TraceLine4, TheHiddenPictureFadesInWithItsNameOnlyOnceTraced) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_4_1");
    auto* work = board.Open<TraceLine4::TraceLine4Controller>(shipped, 1, 1);
    const CommonSpriteMaster* picture = KanaCoreTest::KanaCoreBoard::Picture(work->Pattern()->CommonSpriteId().c_str());
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    // Hidden means transparent: the renderer is there from the start with alpha 0.
    EXPECT_FLOAT_EQ(work->m_spriteRenderer->color().a, 0.0f) << "hidden until traced";
    // The name is already set before the trace, so this text tells nothing about whether it can be
    // seen yet.
    EXPECT_EQ(work->m_nameText->GetNode()->GetComponent<Platform::TextMesh>()->text(), picture->Name());
    board.engine.Step(30);
    EXPECT_FLOAT_EQ(work->m_spriteRenderer->color().a, 0.0f) << "still hidden before the trace";
    SplineFigureTest::TraceEveryStroke(board.engine, *work->m_splineGroupRenderer.Get());
    EXPECT_TRUE(board.host->answers.empty());
    // The wait is longer than in the third work's test, because the picture has to fade in before
    // the answer; at the answer it must be fully opaque.
    ASSERT_TRUE(board.UntilAnswers(1, 400));
    EXPECT_FLOAT_EQ(work->m_spriteRenderer->color().a, 1.0f);
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

// Mission 1 offers ten patterns: five tasks of one work scene show five different pictures, and the
// fourth work never turns its layout, portrait or not.
TEST(TraceLine4, NoPatternComesTwiceInAWorkSceneAndNothingTurns) {
    // One board serves all five tasks. The rule against repeats spans the openings on it, and a
    // new board for each task would not put it to the test.
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_4_1");
    std::set<int> shown;
    for (int task = 1; task <= 5; ++task) {
        auto* work = board.Open<TraceLine4::TraceLine4Controller>(shipped, 1, task);
        // A pattern that came twice would be kept once, so five entries at the end mean that none
        // was repeated.
        shown.insert(work->Pattern()->PatternId());
        EXPECT_FLOAT_EQ(work->m_tweenSpriteCorrect->GetNode()->LocalEulerAngles().z, 0.0f);
    }
    EXPECT_EQ(shown.size(), 5u);
}

// Both works play ten missions of five over the shipped rows, and every picture they may draw has an
// outline to trace.
TEST(OutlineTraceContent, EveryShippedPatternHasAPictureWithAnOutline) {
    LineBoard board;
    for (const char* id : {"trace_line_3_1", "trace_line_4_1"}) {
        TestSupport::ShippedWorkRow shipped(id);
        // The mission and task given here do not matter; the row is attached only to reach its
        // tables.
        const WorkMixPatternSetupData data = shipped.Attach(board.Task(1, 1, 1));
        const auto& tasks = data.Tables().Get<WorkTaskPatternMaster>("tasks");
        const auto& patterns = data.Tables().Get<TraceLine3PatternMaster>("patterns");
        EXPECT_NO_THROW(OutlineTrace::CheckTables(tasks, "tasks", patterns, "patterns")) << id;
        // Cutting the last two characters turns the pattern id into the work id: trace_line_3_1
        // becomes trace_line_3.
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(std::string(id).substr(0, std::string(id).size() - 2), tasks.All());
    }
    TestSupport::ShippedWorkRow shipped("trace_line_3_1");
    for (const TraceLine3PatternMaster& row : shipped.Attach(board.Task(1, 1, 1)).Tables().Get<TraceLine3PatternMaster>("patterns")) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
        ASSERT_NE(picture, nullptr) << row.PatternId();
        // The resource is loaded by its path without the extension, so the last four characters, a
        // dot and three letters, are cut off.
        auto sprite = Platform::Resources::Load<Platform::Sprite>(picture->SpritePath().substr(0, picture->SpritePath().size() - 4));
        ASSERT_TRUE(sprite) << picture->SpritePath();
        // Tracing the shape is switched on before the corners are asked for, since they are read
        // from the sprite.
        sprite->SetTracesPhysicsShape(true);
        // Eight corners is a stricter bound than an area needs: it also turns away a picture whose
        // outline comes out as a bare box of four.
        EXPECT_GE(OutlineSpline::Corners(*sprite).size(), 8u) << "pattern " << row.PatternId();
    }
}

}  // namespace
}  // namespace MyProject
