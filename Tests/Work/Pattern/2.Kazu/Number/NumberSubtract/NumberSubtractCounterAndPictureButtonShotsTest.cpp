// The subtraction screens answered with picture buttons, a counter or a dragged arrow as a child sees
// them, headless at 960 x 540 over the full 19.2 x 10.8 view: each set up on a task of mission 6, and
// again after the right answer's show. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew1/NumberSubtractFew1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew3/NumberSubtractFew3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan1/NumberSubtractLessThan1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan3/NumberSubtractLessThan3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain1/NumberSubtractRemain1Controller.h"

using namespace RenderTest;

namespace {

using MyProject::WorkMixPatternSetupData;

class NumberSubtractGestureShot : public HeadlessRender {
protected:
    NumberSubtractGestureShot() : HeadlessRender(960, 540) {}

    // The row of the work last set up, held so its tables outlive the task.
    std::unique_ptr<TestSupport::ShippedWorkRow> row;

    void Write(const std::string& name) {
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    // The screen set up on task 30 (mission 6) and shot; answer(board) gives the right answer, then the
    // end of its show is shot.
    template <class Screen>
    void Shoot(const char* templatePath, const std::string& name, const std::function<void(AdditionCoreTest::HandwritingBoard&)>& answer) {
        board = std::make_unique<AdditionCoreTest::HandwritingBoard>(&engine());
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        AdditionCoreTest::HandwritingBoard& b = *board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* screen = b.Make<Screen>(templatePath);
        WorkMixPatternSetupData data(&b.host, MyProject::WorkId(name), MyProject::MissionNumber(6), 30, 5, false, false);
        // A work that is a row gets its row, as the host hands it.
        row.reset();
        if (MyProject::WorkRows::FindShipped(name + "_1")) row = std::make_unique<TestSupport::ShippedWorkRow>(name + "_1");
        auto task = screen->SetupAsync(row ? row->Attach(data) : data);
        b.Await(task);
        b.Seconds(2);
        Write(name + ".png");
        answer(b);
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        Write(name + "_answered.png");
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << name;
    }
    static int Shown(AdditionCoreTest::HandwritingBoard& b, const char* path) {
        return std::stoi(AdditionCoreTest::TextOf(b.root->Find(path)->GetComponent<Platform::TextBase>()));
    }
    // Taps the picture button carrying as many pictures as the first number less the second.
    static void TapPictureButton(AdditionCoreTest::HandwritingBoard& b, const char* first, const char* second) {
        const int want = Shown(b, first) - Shown(b, second);
        for (auto* button : AdditionCoreTest::Shown<MyProject::NumberSpriteButton>(b.root))
            if (static_cast<int>(button->SpriteButtons().size()) == want) return Platform::UITestInput::Tap(button->GetNode());
        ADD_FAILURE() << "no button of " << want;
    }
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<AdditionCoreTest::HandwritingBoard> board;
};

TEST_F(NumberSubtractGestureShot, HowManyFewerWithPictureButtons) {
    Shoot<MyProject::NumberSubtractFew::NumberSubtractFew1::NumberSubtractFew1Controller>(
        "Work/Common/NumberSubtract/NumberSubtractFew1", "number_subtract_few_1",
        [](AdditionCoreTest::HandwritingBoard& b) { TapPictureButton(b, "Sentence/Left", "Sentence/Right"); });
}

// Shot after two presses on the way, so the counter shows a value short of the answer.
TEST_F(NumberSubtractGestureShot, HowMuchSmallerWithTheCounter) {
    Shoot<MyProject::NumberSubtractFew::NumberSubtractFew3::NumberSubtractFew3Controller>(
        "Work/Common/NumberSubtract/NumberSubtractFew3", "number_subtract_few_3", [this](AdditionCoreTest::HandwritingBoard& b) {
            const int answer = Shown(b, "Formula/Left") - Shown(b, "Formula/Right");
            Platform::Node* plus = b.root->Find("Controls/PlusButton");
            for (int k = 1; k < answer; ++k) b.Tap(plus);
            Write("number_subtract_few_3_counting.png");
            Platform::UITestInput::Tap(plus);
        });
}

// Shot after the first minus, so the arrow has left the left number.
TEST_F(NumberSubtractGestureShot, LessThanWithTheCounter) {
    Shoot<MyProject::NumberSubtractLessThan::NumberSubtractLessThan1::NumberSubtractLessThan1Controller>(
        "Work/Common/NumberSubtract/NumberSubtractLessThan1", "number_subtract_less_than_1", [this](AdditionCoreTest::HandwritingBoard& b) {
            const int right = Shown(b, "Formula/Right");
            Platform::Node* minus = b.root->Find("Controls/MinusButton");
            for (int k = 1; k < right; ++k) {
                b.Tap(minus);
                if (k == 1) Write("number_subtract_less_than_1_counting.png");
            }
            Platform::UITestInput::Tap(minus);
        });
}

TEST_F(NumberSubtractGestureShot, LessThanWithTheDraggedArrow) {
    Shoot<MyProject::NumberSubtractLessThan::NumberSubtractLessThan3::NumberSubtractLessThan3Controller>(
        "Work/Common/NumberSubtract/NumberSubtractLessThan3", "number_subtract_less_than_3", [](AdditionCoreTest::HandwritingBoard& b) {
            const std::string& title = b.host.title.text;
            const size_t first = title.find("<style=em>");
            const size_t second = title.find("<style=em>", first + 1);
            const int answer = std::stoi(title.substr(first + 10)) - std::stoi(title.substr(second + 10));
            Platform::UITestInput::DragTo(b.root->Find("NumberLine/Arrow"), b.root->Find("NumberLine/Numbers/Number" + std::to_string(answer - 1)), 10);
        });
}

TEST_F(NumberSubtractGestureShot, RemainWithPictureButtons) {
    Shoot<MyProject::NumberSubtractRemain::NumberSubtractRemain1::NumberSubtractRemain1Controller>(
        "Work/Common/NumberSubtract/NumberSubtractRemain1", "number_subtract_remain_1",
        [](AdditionCoreTest::HandwritingBoard& b) { TapPictureButton(b, "Sentence/LeftNumber", "Sentence/RightNumber"); });
}

}  // namespace
