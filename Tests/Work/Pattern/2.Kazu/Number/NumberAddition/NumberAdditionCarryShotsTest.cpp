// The carrying works' screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8
// view, set up from their shipped task templates on the last task (totals 10 to 18): every picture,
// button and card stays on the screen with two-digit sums. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) as number_addition_carry_up_NN.png, those of the works with ten as
// number_addition_of_ten_NN.png and those that add zero as number_addition_zero_NN.png.
#include <cmath>
#include <optional>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

using namespace RenderTest;

namespace {

class NumberAdditionCarryShot : public HeadlessRender {
protected:
    NumberAdditionCarryShot() : HeadlessRender(960, 540) {}
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }
    void ShowLastTask(const std::string& controller, const std::string& shotName);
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

// Sets up the shipped task template on the last task of mission 10, checks its pieces and writes the
// frame as shotName.png.
void NumberAdditionCarryShot::ShowLastTask(const std::string& controller, const std::string& shotName) {
    board = std::make_unique<AdditionCoreTest::Board>(&engine());
    board->camera->SetOrthographicSize(5.4f);
    board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
    // A work that is a row sets up its kind's template with the row, as the host does.
    std::optional<TestSupport::ShippedWorkRow> row;
    if (MyProject::WorkRows::FindShipped(shotName + "_1")) row.emplace(shotName + "_1");
    auto* work = board->Make<MyProject::IWorkMixPatternBase>(row ? MyProject::WorkPatternTemplate::PathOf(row->Row()) : "Work/Common/NumberAddition/" + controller);
    ASSERT_TRUE(work);
    MyProject::WorkMixPatternSetupData data(&board->host, MyProject::WorkId("number_addition_carry_shots"), MyProject::MissionNumber(10), 50, 5, false, false);
    if (row) data = row->Attach(data);
    auto setup = work->SetupAsync(data);
    board->Await(setup);
    EXPECT_FALSE(board->host.title.text.empty()) << "the screen sets the title";
    ExpectOnScreen<MyProject::SpriteButtonWithNumberSimple>(board->root, "picture");
    ExpectOnScreen<MyProject::NumberButton>(board->root, "button");
    ExpectOnScreen<MyProject::NumberSpriteButton>(board->root, "picture button");
    ExpectOnScreen<MyProject::DraggableNumberSpriteCard>(board->root, "card");
    engine().Step();
    Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (shotName + ".png")).string());
    // The next screen starts on an empty scene: the board's nodes live on the shared engine.
    Platform::DestroyImmediate(board->root);
    Platform::DestroyImmediate(board->camera->GetNode());
    if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
    board.reset();
}

TEST_F(NumberAdditionCarryShot, EveryCarryingScreenKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "2", "3", "9", "11", "12", "14", "22", "24", "26", "27", "32", "44"}) {
        SCOPED_TRACE(number);
        ShowLastTask(std::string("NumberAdditionCarryUp") + number, std::string("number_addition_carry_up_") + number);
    }
}

// The works with ten on the same screens: ten made of two parts, or ten and some more up to 19.
TEST_F(NumberAdditionCarryShot, EveryScreenOfTheWorksWithTenKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "3", "9", "12", "14", "17", "20", "22", "24", "26", "27", "32"}) {
        SCOPED_TRACE(number);
        ShowLastTask(std::string("NumberAdditionOfTen") + number, std::string("number_addition_of_ten_") + number);
    }
}

// The works that add zero on the same last task (totals 1 to 9): an empty group or a part of 0 leaves
// every piece on the screen too.
TEST_F(NumberAdditionCarryShot, EveryZeroScreenKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "3", "7", "13", "17", "19", "22", "24", "25", "40"}) {
        SCOPED_TRACE(number);
        ShowLastTask(std::string("NumberAdditionZero") + number, std::string("number_addition_zero_") + number);
    }
}

// The works up to twenty on the same screens, with sums up to 19 (number_addition_up_to_twenty_NN.png).
TEST_F(NumberAdditionCarryShot, EveryScreenUpToTwentyKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "2", "3", "9", "11", "12", "14", "17", "20", "22", "24", "26", "27", "32", "44"}) {
        SCOPED_TRACE(number);
        ShowLastTask(std::string("NumberAdditionUpToTwenty") + number, std::string("number_addition_up_to_twenty_") + number);
    }
}

}  // namespace
