// The formula and greater-than works with screens of their own as the host scene shows them, 1920 x
// 1080 headless, on the last mission (the largest totals): every card, button and picture stands
// inside the frame. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked
// at. Every work of the folder also plays its last mission through.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionFormulaFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
namespace {

template <class T>
void ExpectOnScreen(Platform::Node* task, const char* what) {
    int shown = 0;
    for (T* item : task->GetComponentsInChildren<T>(false)) {
        if (!item->GetNode()->ActiveInHierarchy()) continue;
        ++shown;
        const glm::vec3 at = Platform::Camera::main()->WorldToScreenPoint(item->GetNode()->Position());
        EXPECT_TRUE(at.x > 60 && at.x < 1860 && at.y > 60 && at.y < 1020) << what << " at " << at.x << ", " << at.y;
    }
    EXPECT_GT(shown, 0) << "no " << what << " shown";
}

TEST(NumberAdditionFormulaShots, TheOwnScreensStandInsideTheFrame) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_addition_and_4", "number_addition_formula_1", "number_addition_formula_3", "number_addition_greater_than_4"}) {
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        if (std::string(workId) == "number_addition_formula_1") {
            ExpectOnScreen<NumberAdditionFormula::NumberAdditionFormula1::FormulaButton>(task, "formula button");
        } else if (std::string(workId) == "number_addition_greater_than_4") {
            ExpectOnScreen<DraggableCardBase>(task, "card");
            ExpectOnScreen<DroppableNumberPanel>(task, "panel");
        } else {
            ExpectOnScreen<DraggableCardBase>(task, "card");
            ExpectOnScreen<SpriteButtonWithNumberSimple>(task, "picture");
        }
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
    }
    Platform::Log::SetEcho(true);
}

// The last mission asks the largest totals: every formula and greater-than work plays it to the clear
// without a miss, so no shipped total is beyond what its screen can show and answer.
TEST(NumberAdditionFormulaWorks, TheLastMissionOfEveryWorkPlaysToTheClear) {
    Platform::Log::SetEcho(false);
    struct Work { const char* workId; WorkPlayerSupport::AnswerFinder (*finder)(); };
    for (const Work& work : {Work{"number_addition_and_4", &NumberAdditionFormulaFinders::CardsOntoGroups},
                             Work{"number_addition_formula_1", &NumberAdditionFormulaFinders::FormulaButtons},
                             Work{"number_addition_formula_2", &NumberAdditionWorkFinders::Layout22},
                             Work{"number_addition_formula_3", &NumberAdditionFormulaFinders::CardsOntoFormula},
                             Work{"number_addition_formula_4", &NumberAdditionWorkFinders::FormulaSum},
                             Work{"number_addition_formula_5", &NumberAdditionHandwriting::Finder},
                             Work{"number_addition_greater_than_1", &NumberAdditionWorkFinders::Layout26},
                             Work{"number_addition_greater_than_2", &NumberAdditionWorkFinders::FormulaSum},
                             Work{"number_addition_greater_than_4", &NumberAdditionFormulaFinders::CardsOntoSmallerPanels},
                             Work{"number_addition_greater_than_5", &NumberAdditionHandwriting::Finder},
                             Work{"number_addition_greater_than_6", &NumberAdditionWorkFinders::Layout44}}) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        const auto result = player.Play(WorkId(work.workId), MissionNumber(10), work.finder(), {0, 0, 0, 0, 0});
        EXPECT_EQ(result.failure, "") << work.workId;
        EXPECT_EQ(result.workResult, WorkResult::AllCorrect) << work.workId;
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
