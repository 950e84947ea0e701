// The formula works as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view, each set
// up from its row: every panel, card and text stays on the screen. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) as <work id>.png.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

using namespace RenderTest;

namespace {

// Goes through the five works in one test on one engine: each gets a new board and camera, is set
// up from its row, has its title and the positions of its cards and texts checked, and is drawn to
// a picture. The nodes are then destroyed by hand, because the engine lives on and the next work
// would otherwise share the scene with them.
class NumberFormulaShot : public HeadlessRender {
protected:
    NumberFormulaShot() : HeadlessRender(960, 540) {}
};

template <class T>
void ExpectOnScreen(Platform::Node* root) {
    // Compares node positions, not the extent of what is drawn. The limits are half the view, 19.2
    // / 2 = 9.6 across and 10.8 / 2 = 5.4 up and down.
    for (T* t : AdditionCoreTest::Shown<T>(root)) {
        const glm::vec3 p = t->GetNode()->Position();
        EXPECT_LE(std::abs(p.x), 9.6f) << t->GetNode()->Name();
        EXPECT_LE(std::abs(p.y), 5.4f) << t->GetNode()->Name();
    }
}

TEST_F(NumberFormulaShot, EveryFormulaWorkKeepsItsPiecesOnScreen) {
    for (const char* workId : {"number_formula_1", "number_formula_2", "number_formula_3", "number_formula_4", "number_formula_5"}) {
        SCOPED_TRACE(workId);
        auto board = std::make_unique<AdditionCoreTest::Board>(&engine());
        // The orthographic size is half the view's height, so 5.4 gives 10.8 units, and 960:540
        // makes the width 10.8 * 16 / 9 = 19.2.
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        const TestSupport::ShippedWorkRow row(std::string(workId) + "_1");
        auto* work = board->Make<MyProject::IWorkMixPatternBase>(row.Row().Kind().templatePath);
        ASSERT_TRUE(work);
        auto setup = work->SetupAsync(
            row.Attach(MyProject::WorkMixPatternSetupData(&board->host, MyProject::WorkId(workId), MyProject::MissionNumber(1), 1, 1, false, false)));
        board->Await(setup);
        board->Seconds(1.5f);
        EXPECT_EQ(board->host.title.text, row.Title({}).text);
        ExpectOnScreen<MyProject::DraggableTextCard>(board->root);
        ExpectOnScreen<Platform::TextMesh>(board->root);
        // The engine steps once more before the frame is read and written.
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + ".png")).string());
        // Destroyed at once rather than at the end of a frame, so nothing of this work is left
        // when the next board is made. The event system is looked up by name and may be absent.
        Platform::DestroyImmediate(board->root);
        Platform::DestroyImmediate(board->camera->GetNode());
        if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
    }
}

}  // namespace
