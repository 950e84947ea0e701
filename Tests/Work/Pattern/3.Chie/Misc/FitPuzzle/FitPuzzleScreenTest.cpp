// The fit screens played through the work player: a wrong piece is one miss, only the last right piece ends
// the task, and the line board lays every cell as a hole over the whole picture drawn through its own copy of
// the line material.
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/SpriteCardHoles.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleController.h"

namespace MyProject {
namespace {

TEST(FitPuzzleScreen, AWrongPieceIsOneMissAndOnlyTheLastRightPieceEndsTheTask) {
    Platform::Log::SetEcho(false);
    struct Case {
        const char* workId;
        int mission;
        size_t holes;
    };
    // Two holes and a decoy; two holes and a decoy; every cell of a 2 x 2 cut, a wrong piece being another hole's.
    for (const Case& c : {Case{"fit_puzzle_2", 2, 2}, Case{"fit_sprite_1", 2, 2}, Case{"fit_wired_sprite_1", 1, 4}}) {
        SCOPED_TRACE(c.workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(c.mission))) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const WorkPlayerSupport::Moves right = WorkPlayerSupport::RightHoleMoves(SpriteCardHoles::OfFitPanels(), task);
        ASSERT_EQ(right.size(), c.holes);
        const WorkPlayerSupport::Moves wrong = WorkPlayerSupport::WrongHoleMove(SpriteCardHoles::OfFitPanels(), task);
        ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return wrong; }).answer(player, task, false));
        player.Step(60);
        EXPECT_EQ(player.MissCount(), 1);
        for (size_t i = 0; i + 1 < right.size(); ++i) {
            ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return WorkPlayerSupport::Moves{right[i]}; })
                            .answer(player, task, true));
            player.Step(60);
        }
        EXPECT_EQ(player.MissCount(), 1);
        EXPECT_EQ(player.CurrentTaskNumber(), 1) << "a hole remains, so the task goes on";
        ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return WorkPlayerSupport::Moves{right.back()}; })
                        .answer(player, task, true));
        player.Step(600);
        EXPECT_EQ(player.CurrentTaskNumber(), 2) << "the last piece finishes the picture";
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

TEST(FitPuzzleScreen, TheLineBoardLaysEveryCellAsAHoleOverThePictureDrawnAsLines) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // A 3 x 3 cut.
    ASSERT_TRUE(player.Open(WorkId("fit_wired_sprite_1"), MissionNumber(6))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    const auto* controller = task->GetComponent<FitPuzzle::FitPuzzleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Panels().size(), 9u);
    EXPECT_EQ(controller->Cards().size(), 9u) << "no decoys";
    EXPECT_EQ(WorkPlayerSupport::RightHoleMoves(SpriteCardHoles::OfFitPanels(), task).size(), 9u) << "every card fits a hole";

    const Platform::SpriteRenderer* lines = controller->m_spriteRenderer.Get();
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(lines->material(), nullptr);
    EXPECT_NE(lines->material(), controller->m_materialSource.Get()) << "the task draws through its own copy";
    EXPECT_EQ(lines->material()->shader().Name(), "MyProject/WiredLines");
    ASSERT_NE(lines->sprite(), nullptr);
    // Drawn at the cut pieces' size, so each line lies under its hole.
    const glm::vec2 piece = controller->Cards().front()->SpriteRendererBoundsSize();
    EXPECT_NEAR(lines->size().x, piece.x * 3, 0.01f);
    EXPECT_NEAR(lines->size().y, piece.y * 3, 0.01f);
    // The key colour, threshold and ink are a picture row's.
    const TestSupport::ShippedWorkRow shipped("fit_wired_sprite_1");
    const auto patterns = WorkFitPuzzlePatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    bool fromARow = false;
    for (const WorkFitPuzzlePatternMaster& pattern : *patterns)
        fromARow |= pattern.Color() == lines->material()->GetColor("_TargetColor") && pattern.Threshold() == lines->material()->GetFloat("_Threshold") &&
                    pattern.WireColor() == lines->color();
    EXPECT_TRUE(fromARow);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
