// The subtraction formula and grid screens as a child sees them, headless at 960 x 540 over the full
// 19.2 x 10.8 view, set up from their shipped task templates on the last task of mission 10: every
// picture, button, card and table number stays on the screen. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) as number_subtract_<screen>.png.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

using namespace RenderTest;

namespace {

// The fixture keeps the board as a member, so it outlives a ShowLastTask that stops early at an
// ASSERT and can still be released in TearDown.
class NumberSubtractFormulaGridShot : public HeadlessRender {
protected:
    NumberSubtractFormulaGridShot() : HeadlessRender(960, 540) {}
    // The board is built on the fixture's engine, so it has to go before the base class tears
    // down. After a full ShowLastTask the pointer is already empty and the reset does nothing.
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }
    // The screen of the work: its row's kind when it is a row, else its own template.
    void ShowLastTask(const std::string& workId, const std::string& controller, const std::string& shotName);
    std::unique_ptr<AdditionCoreTest::Board> board;
};

template <class T>
void ExpectOnScreen(Platform::Node* root, const char* what) {
    for (T* t : AdditionCoreTest::Shown<T>(root)) {
        const glm::vec3 p = t->GetNode()->Position();
        EXPECT_LE(std::abs(p.x), 9.6f) << what << " " << t->GetNode()->Name();
        EXPECT_LE(std::abs(p.y), 5.4f) << what << " " << t->GetNode()->Name();
    }
}

// Builds the board, sets the screen up, checks it, writes the picture and then clears the scene
// for the next call.
void NumberSubtractFormulaGridShot::ShowLastTask(const std::string& workId, const std::string& controller, const std::string& shotName) {
    board = std::make_unique<AdditionCoreTest::Board>(&engine());
    // The orthographic size is half the view's height: 5.4 gives 10.8 units, and at 960 x 540 the
    // width is 10.8 * 16 / 9 = 19.2.
    board->camera->SetOrthographicSize(5.4f);
    board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
    // The id gets "_1" to name the first row of the work, so "number_subtract_grid_1" is looked up
    // as "number_subtract_grid_1_1". When there is no such row, the pointer stays empty and the
    // template path is made from the controller name.
    if (MyProject::WorkRows::FindShipped(workId + "_1")) row = std::make_unique<TestSupport::ShippedWorkRow>(workId + "_1");
    auto* work = board->Make<MyProject::IWorkMixPatternBase>(row ? row->Row().Kind().templatePath : "Work/Common/NumberSubtract/" + controller);
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
    // screen.
    ASSERT_TRUE(work);
    // Task id 50 is the fifth task of mission 10, with five tasks to a mission.
    MyProject::WorkMixPatternSetupData data(&board->host, MyProject::WorkId("number_subtract_shots"), MyProject::MissionNumber(10), 50, 5, false, false);
    if (row) data = row->Attach(data);
    auto setup = work->SetupAsync(data);
    board->Await(setup);
    EXPECT_FALSE(board->host.title.text.empty()) << "the screen sets the title";
    ExpectOnScreen<MyProject::SpriteButtonWithNumberSimple>(board->root, "picture");
    ExpectOnScreen<MyProject::HalfSprite>(board->root, "picture");
    ExpectOnScreen<MyProject::NumberButton>(board->root, "button");
    ExpectOnScreen<MyProject::NumberAdditionFormula::NumberAdditionFormula1::FormulaButton>(board->root, "formula");
    ExpectOnScreen<MyProject::DraggableNumberSpriteCard>(board->root, "card");
    ExpectOnScreen<MyProject::DraggableNumberCard>(board->root, "card");
    ExpectOnScreen<Platform::TextMesh>(board->root, "text");
    engine().Step();
    Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (shotName + ".png")).string());
    // All the screens run in one test on the same engine, so the root, the camera and the event
    // system are destroyed by hand; left alive, they would still be in the scene of the next
    // screen.
    Platform::DestroyImmediate(board->root);
    Platform::DestroyImmediate(board->camera->GetNode());
    if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
    board.reset();
}

TEST_F(NumberSubtractFormulaGridShot, EveryFormulaAndGridScreenKeepsItsPiecesOnScreen) {
    struct Screen {
        const char* workId;
        const char* name;
    };
    // The name serves twice: "Formula1" becomes the controller "NumberSubtractFormula1" and the
    // picture "number_subtract_Formula1.png".
    for (const Screen& screen : {Screen{"number_subtract_formula_1", "Formula1"}, Screen{"number_subtract_formula_2", "Formula2"},
                                 Screen{"number_subtract_formula_3", "Formula3"}, Screen{"number_subtract_formula_4", "Formula4"},
                                 Screen{"number_subtract_formula_5", "Formula5"}, Screen{"number_subtract_grid_1", "Grid1"},
                                 Screen{"number_subtract_grid_2", "Grid2"}, Screen{"number_subtract_grid_3", "Grid3"}, Screen{"number_subtract_grid_4", "Grid4"},
                                 Screen{"number_subtract_grid_up_to_nineteen_1", "GridUpToNineteen1"},
                                 Screen{"number_subtract_grid_up_to_nineteen_2", "GridUpToNineteen2"},
                                 Screen{"number_subtract_grid_up_to_nineteen_4", "GridUpToNineteen4"}}) {
        SCOPED_TRACE(screen.name);
        ShowLastTask(screen.workId, std::string("NumberSubtract") + screen.name, std::string("number_subtract_") + screen.name);
    }
}

}  // namespace
