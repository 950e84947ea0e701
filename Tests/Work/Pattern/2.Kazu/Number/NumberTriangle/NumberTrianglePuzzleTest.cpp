// The triangle puzzle on its shipped template and row, 1920 x 1080 headless: a target per triangle and a
// piece per target, all in the work area; the rotate button turns the loose pieces together; a piece on a
// cell of another orientation is a miss and goes home; the last piece shows the checkmark, fades the panel,
// hops the frame and ends the task. The frames (empty, half filled, solved) go to $MYPROJECT_WORK_SHOTS,
// else the test's data folder.
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTriangle/NumberTriangleFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTrianglePuzzle1/NumberTrianglePuzzle1Controller.h"

namespace MyProject {
namespace {

using NumberTriangle::NumberTrianglePuzzle1::NumberTrianglePuzzle1Controller;
// Frames stepped after a tap on the rotate button, so the quarter turn has ended before angles are
// read or a piece is dragged.
constexpr int kTurnFrames = 40;

// Gives null when there is no task. The pointer belongs to the current task, so it has to be
// fetched again once the next one opens.
NumberTrianglePuzzle1Controller* Controller(WorkPlayerSupport::WorkPlayer& player) {
    Platform::Node* task = player.TaskRoot();
    return task ? task->GetComponent<NumberTrianglePuzzle1Controller>() : nullptr;
}

// Members are built in the order they are declared and destroyed in reverse, so the window exists
// before the player and outlives it.
struct Opened {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
};

// Returns void because the ASSERT macros can only be used in such functions. The player steps 60
// more frames after the task reports ready, so the tests start from a settled screen.
void OpenFirstTask(Opened& opened, int mission) {
    Platform::Log::SetEcho(false);
    ASSERT_TRUE(opened.player.Open(WorkId("number_triangle_puzzle_1"), MissionNumber(mission))) << opened.player.Failure();
    ASSERT_TRUE(opened.player.WaitUntil([&] { return opened.player.IsTaskReady(1); }, 600, "the first task")) << opened.player.Failure();
    opened.player.Step(60);
    ASSERT_NE(Controller(opened.player), nullptr);
}

TEST(NumberTrianglePuzzle, TheFrameHoldsATargetPerTriangleAndThePanelAPiecePerTarget) {
    Opened opened;
    OpenFirstTask(opened, 6);
    const NumberTrianglePuzzle1Controller* controller = Controller(opened.player);
    int triangles = 0;
    // A full square counts as two triangles and a half square as one, so cells 5 and 1 ask for
    // three targets and three pieces.
    for (int code : controller->Cells().Cells()) triangles += NumberTriangle::JsonStage::GetTriangleCount(code);
    EXPECT_EQ(static_cast<int>(controller->Targets().size()), triangles);
    EXPECT_EQ(controller->Pieces().size(), controller->Targets().size());
    // Nothing has been placed yet, so every piece is still loose.
    EXPECT_EQ(controller->LoosePieces().size(), controller->Pieces().size());
    // Each target comes with the index of its cell. The node name checked here is what the finders
    // read the needed orientation from, so the two have to change together.
    for (const auto& [cell, target] : controller->Targets()) {
        const int code = controller->Cells().Cells()[static_cast<size_t>(cell)];
        EXPECT_NE(code, 0) << "a target on an empty cell";
        EXPECT_EQ(target->GetNode()->Name(), "Code" + std::to_string(code));
    }
    EXPECT_EQ(controller->Cells().Orientation(), 1);
    WorkTaskShot::ExpectInWorkArea(opened.player.TaskRoot(), "the frame and the panel");
    WorkTaskShot::Shoot(*opened.window, "number_triangle_puzzle_1_empty");
}

TEST(NumberTrianglePuzzle, TheRotateButtonTurnsEveryLoosePieceAQuarterTurnClockwise) {
    struct Case {
        int presses;
        int framesBetween;
        float angle;
        int orientation;
        const char* why;
    };
    // Negative angles are clockwise, and the orientation runs 1, 2, 4, 3 and back to 1. Two
    // presses therefore end at 4, not at 3.
    const std::vector<Case> cases{{1, kTurnFrames, -90.0f, 2, "one press"},
                                  {4, kTurnFrames, -360.0f, 1, "four presses come back"},
                                  {2, 0, -180.0f, 4, "a second press at once completes the first and turns on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Opened opened;
        OpenFirstTask(opened, 3);
        NumberTrianglePuzzle1Controller* controller = Controller(opened.player);
        Platform::Node* rotate = opened.player.TaskRoot()->Find("RotateButton");
        ASSERT_NE(rotate, nullptr);
        for (int k = 0; k < c.presses; ++k) {
            Platform::UITestInput::Tap(rotate);
            // A gap of 0 still steps 2 frames, enough for the tap to be handled while the first
            // turn is far from its end. That makes the second press land in the middle of a turn.
            opened.player.Step(c.framesBetween == 0 ? 2 : c.framesBetween);
        }
        // Lets the last turn finish, which matters most for the case with the short gap.
        opened.player.Step(kTurnFrames);
        EXPECT_EQ(controller->Cells().Orientation(), c.orientation);
        // The engine reads angles back within 0 to 360.
        for (const DraggableSpriteCard* piece : controller->LoosePieces()) EXPECT_NEAR(std::fmod(piece->SpriteLocalEulerAnglesZ() - c.angle, 360.0f), 0.0f, 0.5f);
        EXPECT_EQ(opened.player.MissCount(), 0);
    }
}

// Plays one task from a deliberate miss through a half-filled frame to the solved one. The miss
// count has to stay at 1 from then on, which shows that every planned right touch was accepted.
TEST(NumberTrianglePuzzle, AWrongCellIsAMissAndTheLastPieceSolvesTheFrame) {
    Opened opened;
    OpenFirstTask(opened, 5);
    WorkPlayerSupport::WorkPlayer& player = opened.player;
    // A task with a half-square cell, where a wrong orientation can be shown without a placement.
    NumberTrianglePuzzle1Controller* controller = Controller(player);
    // Captures the controller variable by reference, so after the loop below fetches a new
    // controller the same lambda reads the new task's cells.
    const auto hasTriangleCell = [&] {
        for (int code : controller->Cells().Cells())
            if (code >= 1 && code <= 4) return true;
        return false;
    };
    // Solves up to four tasks in search of a half-square cell. With full squares only, the wrong
    // answer would need an accepted piece first, and the checks for an untouched frame would not
    // hold.
    for (int task = 1; task < 5 && !hasTriangleCell(); ++task) {
        ASSERT_TRUE(NumberTriangleFinders::FillFrame().answer(player, player.TaskRoot(), true));
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task + 1); }, 900, "the next task")) << player.Failure();
        player.Step(60);
        controller = Controller(player);
    }
    ASSERT_TRUE(hasTriangleCell());

    // With a half-square cell present the plan is one drag, or a turn and a drag. The front can
    // therefore be a turn, and the back is the drag that gets refused.
    const auto wrong = NumberTriangleFinders::PuzzleTouches(player.TaskRoot(), false);
    ASSERT_FALSE(wrong.empty());
    if (!wrong.front().second) {
        Platform::UITestInput::Tap(wrong.front().first);
        player.Step(kTurnFrames);
    }
    ASSERT_TRUE(wrong.back().second);
    // Read after the possible turn and before the drag, so that the comparison below covers the
    // miss alone.
    const int orientationBefore = controller->Cells().Orientation();
    Platform::Node* piece = wrong.back().first;
    const glm::vec3 home = piece->LocalPosition();
    Platform::UITestInput::DragTo(piece, wrong.back().second, 10);
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    // The miss is counted before the piece is back, so it gets time to glide home before its
    // position is compared.
    player.Step(kTurnFrames);
    EXPECT_EQ(controller->LoosePieces().size(), controller->Pieces().size()) << "no piece stays on a wrong cell";
    EXPECT_EQ(controller->Cells().Orientation(), orientationBefore);
    EXPECT_NEAR(piece->LocalPosition().x, home.x, 0.01f);
    EXPECT_NEAR(piece->LocalPosition().y, home.y, 0.01f);

    // Half the frame: every placed piece leaves the panel for the frame, the checkmark still hidden.
    const auto right = NumberTriangleFinders::PuzzleTouches(player.TaskRoot(), true);
    // Planned afresh from the current state, because the wrong answer may have turned the pieces.
    ASSERT_FALSE(right.empty());
    size_t k = 0;
    // Counts placed pieces, not touches, as turns are in the list too. The index k lives outside
    // the loop so that the second half continues where this one stops.
    for (size_t placed = 0; k < right.size() && placed < controller->Pieces().size() / 2; ++k) {
        if (!right[k].second) {
            Platform::UITestInput::Tap(right[k].first);
            player.Step(kTurnFrames);
            continue;
        }
        Platform::UITestInput::DragTo(right[k].first, right[k].second, 10);
        player.Step(40);
        ++placed;
        // The finders look for placed pieces below Frame and for loose ones below Pieces, so they
        // rely on this change of parent.
        EXPECT_EQ(right[k].first->Parent(), player.TaskRoot()->Find("Frame"));
    }
    // Written as a subtraction because the half is rounded down: of 5 pieces 2 are placed and 3
    // stay loose.
    EXPECT_EQ(controller->LoosePieces().size(), controller->Pieces().size() - controller->Pieces().size() / 2);
    Platform::Node* checkmark = player.TaskRoot()->Find("Checkmark");
    ASSERT_NE(checkmark, nullptr);
    EXPECT_FALSE(checkmark->ActiveInHierarchy());
    EXPECT_EQ(player.MissCount(), 1);
    WorkTaskShot::Shoot(*opened.window, "number_triangle_puzzle_1_half");

    for (; k < right.size(); ++k) {
        if (!right[k].second) {
            Platform::UITestInput::Tap(right[k].first);
            player.Step(kTurnFrames);
            continue;
        }
        Platform::UITestInput::DragTo(right[k].first, right[k].second, 10);
        // The last piece gets a shorter wait so that the solved frame can be checked before the
        // task ends.
        player.Step(k + 1 == right.size() ? 20 : 40);
    }
    EXPECT_TRUE(controller->LoosePieces().empty());
    EXPECT_TRUE(checkmark->ActiveInHierarchy());
    // Kept from before the ending, to tell below whether the task has already changed.
    const int taskNumber = player.CurrentTaskNumber();
    // Together with the 20 frames after the last drop this makes 50, by which the panel must have
    // faded while the same task is still current.
    player.Step(30);
    const auto* panel = player.TaskRoot()->Find("Panel")->GetComponent<Platform::SpriteRenderer>();
    EXPECT_LT(panel->color().a, 0.05f) << "the empty panel fades out";
    WorkTaskShot::Shoot(*opened.window, "number_triangle_puzzle_1_solved");
    EXPECT_EQ(player.CurrentTaskNumber(), taskNumber) << "the frame hops before the task ends";
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber + 1); }, 900, "the next task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 1);
}

// Two records share the count 6, and the lookup has to return the earlier one with scale 0.4, not
// 0.9. The count 5 has no record and yields zeros instead of an error.
TEST(NumberTrianglePuzzle, ACountWithoutItsPanelLayoutLaysThePiecesOutAtScaleZero) {
    const std::vector<NumberTrianglePuzzle1Controller::Data> datas{{4, 0.5f, 3, 1.7f}, {6, 0.4f, 3, 1.6f}, {6, 0.9f, 2, 1.0f}};
    EXPECT_EQ(NumberTrianglePuzzle1Controller::FindData(datas, 6).m_scale, 0.4f) << "the first record of a count";
    const NumberTrianglePuzzle1Controller::Data none = NumberTrianglePuzzle1Controller::FindData(datas, 5);
    EXPECT_EQ(none.m_scale, 0.0f);
    EXPECT_EQ(none.m_column, 0);
}

}  // namespace
}  // namespace MyProject
