// The car-turn screen on the shipped template with the built picture bundles: a wrong number is one
// miss, and the right one drives the car to the end of the road, counting the turns in the asked
// direction. The shot test renders the task headless at 960 x 540 over the full 19.2 x 10.8 view and
// checks that the map and the buttons stand inside it; the frame goes to $MYPROJECT_WORK_SHOTS (else
// the test's data folder).
#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/CarTurnWorkFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CarTurn/CarTurn1Controller.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace {

using namespace MyProject;

// A task of the last missions, which draw the largest maps, set up and played in.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("car_turn_1_1");
    return row;
}

CarTurn1Controller* SetUpTask(AdditionCoreTest::Board& b) {
    auto* screen = b.Make<CarTurn1Controller>(Shipped().Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no car-turn screen");
    const WorkMixPatternSetupData data = Shipped().Attach(WorkMixPatternSetupData(&b.host, WorkId("car_turn_1"), MissionNumber(10), 46, 1, false, false));
    auto setup = screen->SetupAsync(data);
    b.Await(setup);
    screen->OnAfterPlayInAsync().GetResult();
    return screen;
}

bool AsksRight(const AdditionCoreTest::Board& b) { return b.host.title.voiceFileNames == Shipped().Row().Title("right").voices; }

TEST(CarTurnScreen, AWrongNumberIsAMissAndTheRightOneDrivesTheCarCountingItsTurns) {
    AdditionCoreTest::Board b;
    SetUpTask(b);
    const bool right = AsksRight(b);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title(right ? "right" : "left").text);
    const int answer = CarTurnWorkFinder::ShownTurnCount(b.root, right);
    NumberButton* rightButton = AdditionCoreTest::ButtonShowing(b.root, answer);
    ASSERT_NE(rightButton, nullptr) << "the counted turns are among the choices: " << answer;
    const std::vector<NumberButton*> buttons = AdditionCoreTest::Shown<NumberButton>(b.root);
    ASSERT_EQ(buttons.size(), 3u);
    // The buttons keep the template's face: none is coloured at random.
    const Platform::Color face = buttons[0]->GetNode()->GetComponentInChildren<SetColorComponent>(true)->GetColor();
    for (NumberButton* button : buttons) EXPECT_EQ(button->GetNode()->GetComponentInChildren<SetColorComponent>(true)->GetColor(), face);
    b.Tap((buttons[0] == rightButton ? buttons[1] : buttons[0])->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_EQ(b.root->Find("Counter/Text")->LocalEulerAngles().z, 0.0f) << "the pressed button shakes, the counter stays still";

    auto* car = b.root->GetComponentInChildren<RoadPuzzle::Car>();
    const glm::vec3 start = car->GetNode()->LocalPosition();
    Platform::TextBase* counter = b.root->Find("Counter/Text")->GetComponent<Platform::TextBase>();
    const std::string shown = AdditionCoreTest::TextOf(counter);
    Platform::UITestInput::Tap(rightButton->GetNode());
    // The drive starts a second after the answer and reaches a turn half a second later at the soonest.
    b.Seconds(1.2f);
    EXPECT_EQ(AdditionCoreTest::TextOf(counter), shown) << "the counter keeps its text until the first turn";
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 20);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_EQ(AdditionCoreTest::TextOf(counter), std::to_string(answer)) << "one count per turn in the asked direction";
    // The car stops on a tile away from its start.
    float nearest = 1e9f;
    for (RoadPuzzle::Road* road : AdditionCoreTest::Shown<RoadPuzzle::Road>(b.root))
        nearest = std::min(nearest, glm::length(road->GetNode()->LocalPosition() - car->GetNode()->LocalPosition()));
    EXPECT_LT(nearest, 0.01f);
    EXPECT_GT(glm::length(car->GetNode()->LocalPosition() - start), 1.0f);
}

class CarTurnShot : public AdditionCoreTest::CoreShot {};

TEST_F(CarTurnShot, TheMapAndTheButtonsStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask(b);
    b.Seconds(1.0f);
    Write("CarTurn1.png");
    for (RoadPuzzle::Road* road : AdditionCoreTest::Shown<RoadPuzzle::Road>(b.root)) {
        const glm::vec3 at = road->GetNode()->Position();
        EXPECT_LT(std::abs(at.x) + 0.75f, 9.6f) << "a tile reaches past the side";
        EXPECT_LT(at.y + 0.75f, 3.6f) << "a tile reaches under the header";
        EXPECT_GT(at.y - 0.75f, -5.4f) << "a tile reaches past the bottom";
    }
    for (NumberButton* button : AdditionCoreTest::Shown<NumberButton>(b.root)) EXPECT_LT(std::abs(button->GetNode()->Position().x) + 1.0f, 9.6f);
}

}  // namespace
