// The carrying works' screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8
// view, set up from their shipped task templates on the last task (totals 10 to 18): every picture,
// button and card stays on the screen with two-digit sums. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) as number_addition_carry_up_NN.png.
#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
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
public:
    void WriteFrame(const std::string& path) { Frame().WritePng(path); }

protected:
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

// One work's task template on the last task, its pieces checked and its frame written as shotName.
void ShootLastTask(NumberAdditionCarryShot& fixture, std::unique_ptr<AdditionCoreTest::Board>& board, Platform::Engine* engine,
                   const std::string& templateName, const std::string& shotName) {
    board = std::make_unique<AdditionCoreTest::Board>(engine);
    board->camera->SetOrthographicSize(5.4f);
    board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
    auto* work = board->Make<MyProject::IWorkMixPatternBase>("Work/Common/NumberAddition/" + templateName);
    ASSERT_TRUE(work);
    const MyProject::WorkMixPatternSetupData data(&board->host, MyProject::WorkId("number_addition_carry_shots"), MyProject::MissionNumber(10), 50, 5,
                                                  false, false);
    auto setup = work->SetupAsync(data);
    board->Await(setup);
    ExpectOnScreen<MyProject::SpriteButtonWithNumberSimple>(board->root, "picture");
    ExpectOnScreen<MyProject::NumberButton>(board->root, "button");
    ExpectOnScreen<MyProject::NumberSpriteButton>(board->root, "picture button");
    ExpectOnScreen<MyProject::DraggableNumberSpriteCard>(board->root, "card");
    engine->Step();
    fixture.WriteFrame((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (shotName + ".png")).string());
    // The next screen starts on an empty scene: the board's nodes live on the shared engine.
    Platform::DestroyImmediate(board->root);
    Platform::DestroyImmediate(board->camera->GetNode());
    if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
    board.reset();
}

TEST_F(NumberAdditionCarryShot, EveryCarryingScreenKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "2", "3", "9", "11", "12", "14", "22", "24", "26", "27", "32", "44"}) {
        SCOPED_TRACE(number);
        ShootLastTask(*this, board, &engine(), std::string("NumberAdditionCarryUp") + number, std::string("number_addition_carry_up_") + number);
    }
}

// The works up to twenty on the same screens, with sums up to 19 (number_addition_up_to_twenty_NN.png).
TEST_F(NumberAdditionCarryShot, EveryScreenUpToTwentyKeepsItsPiecesOnScreen) {
    for (const char* number : {"1", "2", "3", "9", "11", "12", "14", "22", "24", "26", "27", "32", "44"}) {
        SCOPED_TRACE(number);
        ShootLastTask(*this, board, &engine(), std::string("NumberAdditionUpToTwenty") + number, std::string("number_addition_up_to_twenty_") + number);
    }
}

}  // namespace
