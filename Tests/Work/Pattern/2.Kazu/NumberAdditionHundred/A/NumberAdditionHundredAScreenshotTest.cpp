// Layout 1 of both families of the additions up to one hundred as a child sees it, headless at 960 x 540
// over the full 19.2 x 10.8 view: before an answer and after the right one. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber1/NumberAdditionRoundNumber1Controller.h"

using namespace RenderTest;

namespace {

class NumberAdditionHundredAShot : public AdditionCoreTest::CoreShot {
public:
    void Shoot(const std::string& name) { Write(name); }
    Platform::Color32 Pixel(glm::vec3 world) { return At(world); }
};

using Layout1 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1::NumberAdditionRoundNumber1Controller;

void ShootLayout1(NumberAdditionHundredAShot& test, AdditionCoreTest::Board& b, const char* row, int left, int right, const std::string& shot) {
    const TestSupport::ShippedWorkRow work(row);
    Layout1* layout = b.Make<Layout1>(work.Row().Kind().templatePath);
    auto setup = layout->SetupAsync(work.Attach(b.Setup()), MyProject::WorkNumberAddition1PatternMaster(left, right));
    b.Await(setup);
    test.Shoot(shot + ".png");
    const glm::vec3 frameEdge = b.root->Find("GatherFrame")->Position() + glm::vec3(0, 1.5f, 0);
    EXPECT_TRUE(AdditionCoreTest::IsBackground(test.Pixel(frameEdge))) << "the gather frame is not shown before the answer";
    b.Tap(AdditionCoreTest::ButtonShowing(b.root, left + right)->GetNode());
    test.Shoot(shot + "_gathered.png");
    EXPECT_FALSE(AdditionCoreTest::IsBackground(test.Pixel(frameEdge))) << "the gather frame has faded in";
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST_F(NumberAdditionHundredAShot, RoundNumberLayout1BeforeAndAfterTheRightAnswer) {
    ShootLayout1(*this, MakeBoard(), "number_addition_round_number_1_1", 40, 50, "number_addition_round_number_1");
}

TEST_F(NumberAdditionHundredAShot, UpToHundredLayout1BeforeAndAfterTheRightAnswer) {
    ShootLayout1(*this, MakeBoard(), "number_addition_up_to_hundred_1_1", 57, 2, "number_addition_up_to_hundred_1");
}

}  // namespace
