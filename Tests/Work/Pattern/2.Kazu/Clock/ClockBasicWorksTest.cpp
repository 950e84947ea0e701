// The basic clock works on their shipped templates: what each task shows, a wrong and a right tap
// through the event system and what the host is told, and a shot of each screen.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic5Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The clocks the find-the-clock row names.
const std::vector<std::string>& Clocks() { return TestSupport::ShippedWorkRow("clock_basic_1_1").Row().Strings("clocks"); }

// Test bench for one clock work at a time. Open loads a shipped row, places the template that row
// names and waits for the setup; ExpectWrongThenRight then plays the task through the nodes a
// finder picks and reads the outcome from the host's list of answers. The rows are members because
// references to them are handed out and must stay valid while the test runs.
struct BasicClockBoard : KanaCoreBoard {
    WorkMixPatternSetupData Task(int mission, int taskNumber) const {
        // Missions hold five tasks each, so the running task id follows from mission and task
        // number: mission 2, task 1 is id 6, and mission 10, task 5 is id 50.
        return WorkMixPatternSetupData(host.get(), WorkId("W_CLOCK_BASIC_TEST"), MissionNumber(mission), (mission - 1) * 5 + taskNumber, taskNumber,
                                       false, true);
    }
    // The work of a shipped row, set up as its host sets it up.
    template <class T>
    T* Open(const char* patternId, int mission, int taskNumber) {
        const TestSupport::ShippedWorkRow& row = Row(patternId);
        T* work = Place<T>(row.Row().Kind().templatePath);
        // The template must be placed first, since the setup is called on the component that Place
        // returns.
        Await(work->SetupAsync(row.Attach(Task(mission, taskNumber))));
        return work;
    }
    // Each call loads and keeps another row, even for an id already loaded. The row lives on the
    // heap behind its unique_ptr, so the returned reference survives when the vector grows.
    const TestSupport::ShippedWorkRow& Row(const char* patternId) { return *rows.emplace_back(std::make_unique<TestSupport::ShippedWorkRow>(patternId)); }
    std::vector<std::unique_ptr<TestSupport::ShippedWorkRow>> rows;
    // A wrong tap is one miss and the task stays open; the right tap answers once, after its checkmark.
    void ExpectWrongThenRight(const WorkPlayerSupport::AnswerFinder& finder) {
        // Running clocks show their targets only on frames where one clock alone stands right.
        Platform::Node* wrong = nullptr;
        Platform::Node* right = nullptr;
        // Both nodes must be found in the same pass: a null wrong node skips the search for the
        // right one, and the pair of the last pass is what gets tapped. A failed ASSERT leaves
        // only this helper, so the calling test runs on after it.
        ASSERT_TRUE(engine.RunUntil([&] { return (wrong = finder.wrong(task)) && (right = finder.right(task)); }, 10));
        TapNode(wrong);
        ASSERT_TRUE(UntilAnswers(1));
        EXPECT_EQ(host->answers, std::vector<bool>{false});
        // The second tap waits for the miss to be over. It uses the node found before the first
        // tap, so the right choice has to outlive the miss.
        ASSERT_TRUE(UntilFree());
        TapNode(right);
        ASSERT_TRUE(UntilAnswers(2));
        EXPECT_EQ(host->answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
        // Further frames give a second report time to arrive; without them a work that answers
        // twice would pass.
        engine.Step(120);
        EXPECT_EQ(host->answers.size(), 2u) << "the right answer is reported once";
    }
};

// Collects the direct children that are switched on themselves, in child order; deeper nodes are
// not looked at. The named parent has to exist in the task. The overload for degrees further down
// is told apart by its arguments.
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* under) {
    std::vector<Platform::Node*> shown;
    Platform::Node* parent = task->Find(under);
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) shown.push_back(parent->GetChild(i));
    return shown;
}

TEST(ClockAmongThings, TaskIdsTakeTheClocksInTurnAndShowFourThenSixPictures) {
    // ChoosePictures is called here without a board, so the test opens the shipped tables itself
    // and keeps them open until its end.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    // clock: the place of the right clock in the row's list.
    struct Case { int taskId; size_t clock; size_t shown; };
    // The expected places fit (taskId - 1) % 5: id 5 takes place 4, id 6 starts again at 0 and id
    // 12 takes 1. Ids 1 and 5 show four pictures, the ids from 6 on show six.
    for (const Case& c : {Case{1, 0, 4}, Case{5, 4, 4}, Case{6, 0, 6}, Case{11, 0, 6}, Case{12, 1, 6}}) {
        const ClockBasic1Controller::Pictures pictures = ClockBasic1Controller::ChoosePictures(c.taskId, Clocks());
        ASSERT_NE(pictures.Right, nullptr);
        EXPECT_EQ(pictures.Right->Name(), Clocks().at(c.clock)) << c.taskId;
        EXPECT_EQ(pictures.Shown.size(), c.shown) << c.taskId;
        // Compared by pointer, so the right picture has to be the very same master row among the
        // shown ones, and there exactly once.
        EXPECT_EQ(std::count(pictures.Shown.begin(), pictures.Shown.end(), pictures.Right), 1) << c.taskId;
    }
}

TEST(ClockAmongThings, NoOtherPictureIsAClockOrOfTheClocksGroupOrLeftOutOfThinkingWorks) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    const std::vector<std::string>& clocks = Clocks();
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const ClockBasic1Controller::Pictures pictures = ClockBasic1Controller::ChoosePictures(taskId, clocks);
        std::set<std::string> groups;
        for (const CommonSpriteMaster* row : pictures.Shown) {
            // insert reports false for a group already seen, so this catches both a repeated
            // picture and two different pictures of one group.
            EXPECT_TRUE(groups.insert(row->CommonSpriteGroupId()).second) << taskId << ": a picture repeats";
            // The right picture is itself a clock and would fail the checks below. It is skipped
            // only after its group is recorded, so the others are still compared with it.
            if (row == pictures.Right) continue;
            EXPECT_EQ(std::find(clocks.begin(), clocks.end(), row->Name()), clocks.end()) << taskId << ": " << row->Name();
            EXPECT_NE(row->CommonSpriteGroupId(), pictures.Right->CommonSpriteGroupId()) << taskId;
            EXPECT_TRUE(ExcludeCommonSpriteInChieManager::CanUse(*row)) << taskId << ": " << row->Name();
            EXPECT_EQ(row->SpriteCategoryId(), 9) << taskId << ": " << row->Name();
        }
    }
}

TEST(ClockAmongThings, AWrongPictureIsOneMissAndTheClockAnswers) {
    BasicClockBoard board;
    // Mission 2, task 1 is task id 6, the first with six pictures, hence the six buttons expected
    // below.
    board.Open<ClockBasic1Controller>("clock_basic_1_1", 2, 1);
    EXPECT_EQ(board.host->title.text, TestSupport::ShippedWorkRow("clock_basic_1_1").Title({}).text);
    EXPECT_EQ(board.task->GetComponentsInChildren<SpriteButtonWithCheckmark>().size(), 6u);
    board.ExpectWrongThenRight(ClockBasicFinders::ClockAmongThings());
}

TEST(RightDial, WrongDialsFollowTheTaskNumber) {
    using Dial = ClockBasic2Controller::Dial;
    // Index i is the place where numeral i + 1 belongs, so index 5 is the bottom and index 11 the
    // top. Number 1 repeats a single numeral, 2 turns the dial by half, 3 runs it backwards with
    // 12 still on top, 4 does both, and 5 moves each numeral on by one place.
    EXPECT_EQ(ClockBasic2Controller::WrongDial(1), (Dial{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(2)[5], 12) << "upside down: 12 at the bottom";
    EXPECT_EQ(ClockBasic2Controller::WrongDial(3)[0], 11) << "counter-clockwise";
    EXPECT_EQ(ClockBasic2Controller::WrongDial(5)[0], 2);
    EXPECT_EQ(ClockBasic2Controller::WrongDial(5)[11], 1);
    EXPECT_EQ(ClockBasic2Controller::RightDial(), (Dial{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(2), (Dial{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(3), (Dial{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(4), (Dial{5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(5), (Dial{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) EXPECT_NE(ClockBasic2Controller::WrongDial(taskNumber), ClockBasic2Controller::RightDial());
    // Only 1 to 5 have a wrong dial; the numbers on either side throw instead of wrapping round.
    EXPECT_THROW(ClockBasic2Controller::WrongDial(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ClockBasic2Controller::WrongDial(6), Platform::ArgumentOutOfRangeException);
}

TEST(RightDial, FirstTasksShowThreeOClockAndLaterOnesNeverTwelve) {
    for (int taskId = 1; taskId <= 5; ++taskId) EXPECT_EQ(ClockBasic2Controller::Hour(taskId), 3);
    std::set<int> hours;
    // 6 + i % 45 walks through ids 6 to 50 again and again, more than six rounds in 300 calls, so
    // that each hour gets many chances to turn up.
    for (int i = 0; i < 300; ++i) hours.insert(ClockBasic2Controller::Hour(6 + i % 45));
    EXPECT_FALSE(hours.count(12));
    // With 12 ruled out above, eleven different values mean that every hour from 1 to 11 came up,
    // as long as hours stay within 1 to 12.
    EXPECT_EQ(hours.size(), 11u);
}

TEST(RightDial, BothClocksShowOneTimeAndOnlyOneDialIsRight) {
    for (int taskNumber : {1, 5}) {
        BasicClockBoard board;
        board.Open<ClockBasic2Controller>("clock_basic_2_1", 1, taskNumber);
        EXPECT_EQ(board.host->title.voiceFileNames, TestSupport::ShippedWorkRow("clock_basic_2_1").Title({}).voices);
        const auto clocks = board.task->GetComponentsInChildren<ClockWithNumberButton>();
        ASSERT_EQ(clocks.size(), 2u);
        const auto angle = [](ClockWithNumberButton* clock, const char* hand) { return clock->GetNode()->Find(hand)->LocalRotation(); };
        // The hands are compared exactly, without a tolerance: the two clocks may differ in their
        // numerals only, or the time would give the answer away.
        EXPECT_EQ(angle(clocks[0], "Clock/ShortHand"), angle(clocks[1], "Clock/ShortHand"));
        EXPECT_EQ(angle(clocks[0], "Clock/LongHand"), angle(clocks[1], "Clock/LongHand"));
        const auto finder = ClockBasicFinders::RightDial();
        // This also fails when the finder finds neither clock, since two null nodes are equal.
        EXPECT_NE(finder.right(board.task), finder.wrong(board.task)) << taskNumber;
        board.ExpectWrongThenRight(finder);
    }
}

TEST(RightDrawnClock, EachTaskNumberShowsTheRightClockBesideItsOwnWrongOne) {
    // Ordered by task number, read at taskNumber - 1: task 3 stands beside NoNumbers, task 5
    // beside NoHands.
    const char* wrongs[] = {"NoLongHand", "NoShortHand", "NoNumbers", "SameHands", "NoHands"};
    std::set<float> rightPlaces;
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        // Four runs of five tasks give 20 setups for the check on places at the end. If the side
        // were drawn evenly, all 20 would land on one side only about once in 524,000 runs of the
        // test.
        for (int run = 0; run < 4; ++run) {
            BasicClockBoard board;
            board.Open<ClockBasic3Controller>("clock_basic_3_1", 1, taskNumber);
            const std::vector<Platform::Node*> shown = Shown(board.task, "Clocks");
            ASSERT_EQ(shown.size(), 2u) << taskNumber;
            std::set<std::string> names{shown[0]->Name(), shown[1]->Name()};
            // Compared as sets, because the order of the children says nothing about which clock
            // stands left or right.
            EXPECT_EQ(names, (std::set<std::string>{"Right", wrongs[taskNumber - 1]}));
            EXPECT_NE(shown[0]->LocalPosition().x, shown[1]->LocalPosition().x);
            rightPlaces.insert(board.task->Find("Clocks/Right")->LocalPosition().x);
        }
    }
    EXPECT_EQ(rightPlaces.size(), 2u) << "the right clock stands at either place";
}

TEST(RightDrawnClock, AWrongClockIsOneMissAndTheRightOneAnswers) {
    BasicClockBoard board;
    board.Open<ClockBasic3Controller>("clock_basic_3_1", 1, 3);
    board.ExpectWrongThenRight(ClockBasicFinders::RightDrawnClock());
}

TEST(RightDrawnClock, ATaskNumberWithoutAWrongClockFailsTheSetup) {
    BasicClockBoard board;
    // Goes through the steps of Open by hand, because this setup is meant to fail: Finish only
    // waits for its end, and GetResult then throws what the setup threw. Task number 6 of mission
    // 1 gives id 6, an ordinary id, so it is the task number that has to be refused.
    const TestSupport::ShippedWorkRow& row = board.Row("clock_basic_3_1");
    auto* work = board.Place<ClockBasic3Controller>(row.Row().Kind().templatePath);
    auto setup = work->SetupAsync(row.Attach(board.Task(1, 6)));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

// Reads a hand's turn about z as degrees from 0 up to 360. Clockwise turns are negative, so a hand
// at 4 is at -120 and reads 240.
float AngleZ(Platform::Node* node) {
    const float d = std::fmod(glm::degrees(glm::eulerAngles(node->LocalRotation()).z), 360.0f);
    const float turn = d < 0 ? d + 360.0f : d;
    // A hand at zero can come back from the quaternion as a hair below it, say -0.01, which would
    // read 359.99 and miss every comparison with 0. The last twentieth of a degree therefore
    // counts as 0.
    return turn > 359.95f ? 0.0f : turn;
}
// Degrees as a hand shows them, within [0, 360).
float Shown(float degrees) {
    // fmod keeps the sign, so negative angles need the added turn: -75 becomes 285. Unlike AngleZ,
    // nothing is snapped to 0 here.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

TEST(HiddenNumeral, TaskNumbersHideTheirOwnNumerals) {
    EXPECT_EQ(ClockBasic4Controller::HideableNumbers(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ClockBasic4Controller::HideableNumbers(4), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ClockBasic4Controller::HideableNumbers(5).size(), 12u);
    EXPECT_THROW(ClockBasic4Controller::HideableNumbers(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ClockBasic4Controller::HideableNumbers(6), Platform::ArgumentOutOfRangeException);
}

TEST(HiddenNumeral, TheCircleStandsInItsNumeralsPlaceAndOneButtonHoldsThatNumeral) {
    BasicClockBoard board;
    std::set<int> hiddenInTurn;
    // The same task is set up three times. It can hide only 1, 2 or 3, so the check after the loop
    // holds only if a new setup takes account of what earlier ones have hidden.
    for (int run = 0; run < 3; ++run) {
        auto* work = board.Open<ClockBasic4Controller>("clock_basic_4_1", 1, 1);
        const auto& numbers = work->m_clockSpriteRenderer->Numbers();
        ASSERT_EQ(numbers.size(), 12u);
        int hidden = 0;
        for (size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i]->Number(), static_cast<int>(i) + 1);
            if (numbers[i]->IsHidden()) {
                // hidden is still 0 until the first hidden numeral is met, so a second one fails
                // here.
                EXPECT_EQ(hidden, 0) << "one numeral is hidden";
                hidden = numbers[i]->Number();
                const glm::vec3 at = numbers[i]->GetNode()->LocalPosition();
                // Numerals stand 30 degrees apart, clockwise from the top, which is why x takes
                // the sine and y the cosine. Numeral 3 is at 90 degrees, so at (2.625, 0); numeral
                // 1 is at 30 degrees, so at about (1.313, 2.273).
                const float angle = 30.0f * static_cast<float>(hidden) * 3.14159265f / 180.0f;
                EXPECT_NEAR(at.x, 2.625f * std::sin(angle), 1e-3f);
                EXPECT_NEAR(at.y, 2.625f * std::cos(angle), 1e-3f);
            }
        }
        ASSERT_GE(hidden, 1);
        EXPECT_LE(hidden, 3);
        hiddenInTurn.insert(hidden);
        // A set drops repeats, so a size of three proves three different numerals on the buttons.
        std::set<std::string> choices;
        for (const auto& button : work->m_numberButtons) choices.insert(button->NumberText()->text());
        EXPECT_EQ(choices.size(), 3u);
        EXPECT_TRUE(choices.count(std::to_string(hidden)));
        for (const std::string& choice : choices) {
            EXPECT_GE(std::stoi(choice), 1);
            EXPECT_LE(std::stoi(choice), 12);
        }
        // A full hour, never 12 o'clock.
        EXPECT_EQ(AngleZ(board.task->Find("Board/Clock/LongHand")), 0.0f);
        // On a full hour the short hand stands at a multiple of 30 degrees: 3 o'clock is -90, read
        // as 270, so 9 steps. 12 o'clock would give 0 steps, which the last check refuses.
        const float steps = AngleZ(board.task->Find("Board/Clock/ShortHand")) / 30.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
        EXPECT_NE(std::lround(steps) % 12, 0);
    }
    EXPECT_EQ(hiddenInTurn, (std::set<int>{1, 2, 3})) << "a numeral is not hidden twice while another is free";
}

TEST(HiddenNumeral, AWrongNumeralIsOneMissAndTheRightOneTurnsTheCircleIntoARedNumeral) {
    BasicClockBoard board;
    auto* work = board.Open<ClockBasic4Controller>("clock_basic_4_1", 1, 5);
    EXPECT_EQ(board.host->title.text, TestSupport::ShippedWorkRow("clock_basic_4_1").Title({}).text);
    // The numeral has to be picked before the play: the right tap uncovers it, and after that no
    // numeral would be found by IsHidden.
    ClockBasic4::ClockNumber* hidden = nullptr;
    for (auto* number : work->m_clockSpriteRenderer->Numbers())
        if (number->IsHidden()) hidden = number;
    ASSERT_NE(hidden, nullptr);
    board.ExpectWrongThenRight(ClockBasicFinders::HiddenNumeral());
    EXPECT_FALSE(hidden->IsHidden());
    EXPECT_EQ(hidden->m_numberSpriteRenderer->sprite(), hidden->m_clockNumberRedSpriteSetting.GetSprite(hidden->Number()));
}

TEST(MovingHands, WrongMoversFollowTheMissionAndTaskNumber) {
    struct Case { int mission, taskNumber, mover; };
    // Missions 1 and 5 follow one order of movers, 6 and 10 another: mission 1, task 3 gives 8 as
    // mission 5 does, and mission 6, task 5 gives 3 as mission 10 does.
    for (const Case& c : {Case{5, 1, 2}, Case{5, 2, 6}, Case{5, 5, 4}, Case{1, 3, 8}, Case{10, 1, 9}, Case{10, 3, 7}, Case{6, 5, 3}})
        EXPECT_EQ(ClockBasic5Controller::IncorrectMoverNumber(c.mission, c.taskNumber), c.mover) << c.mission << "/" << c.taskNumber;
    // Every task number of the two missions the movers were drawn for.
    const int movers[2][5] = {{2, 6, 8, 1, 4}, {9, 1, 7, 5, 3}};
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        EXPECT_EQ(ClockBasic5Controller::IncorrectMoverNumber(5, taskNumber), movers[0][taskNumber - 1]) << taskNumber;
        EXPECT_EQ(ClockBasic5Controller::IncorrectMoverNumber(10, taskNumber), movers[1][taskNumber - 1]) << taskNumber;
    }
    for (auto [mission, taskNumber] : {std::pair{0, 1}, std::pair{11, 1}, std::pair{5, 0}, std::pair{5, 6}})
        EXPECT_THROW(ClockBasic5Controller::IncorrectMoverNumber(mission, taskNumber), Platform::ArgumentOutOfRangeException) << mission << "/" << taskNumber;
}

TEST(MovingHands, EachMoverTurnsTheHandsItsOwnWay) {
    // At twenty past: the long hand at 4 (-120), the short hand a third of the way past 12 (-10).
    struct Case { int mover; float longHand, shortHand; };
    // Twenty minutes tells the movers apart. At 0 the right hands both stand at 0, and a hand that
    // merely turns backwards would stand there too.
    const float m = 20;
    // The right long hand turns -6 degrees a minute and the right short hand -0.5, so 20 minutes
    // give -120 and -10.
    EXPECT_EQ(ClockBasic5::CorrectClockMover().Move(m).LongHandEulerAngleZ, -120.0f);
    EXPECT_EQ(ClockBasic5::CorrectClockMover().Move(m).ShortHandEulerAngleZ, -10.0f);
    // Movers 1, 4 and 5 turn both hands, the short hand or the long hand backwards. Mover 2 lays
    // the short hand on the long one, 3 swaps the two, 6 holds the long hand at 12 and 7 the short
    // hand at 6. Movers 8 and 9 have a right long hand and a short hand at a wrong angle.
    for (const Case& c : {Case{1, 120, 10}, Case{2, -120, -120}, Case{3, -10, -120}, Case{4, -120, 10}, Case{5, 120, -10}, Case{6, 0, -10},
                          Case{7, -120, 180}, Case{8, -120, 60}, Case{9, -120, -30}}) {
        const ClockBasic5::ClockHandData hands = ClockBasic5::IncorrectClockMover(c.mover).Move(m);
        EXPECT_FLOAT_EQ(hands.LongHandEulerAngleZ, c.longHand) << c.mover;
        EXPECT_FLOAT_EQ(hands.ShortHandEulerAngleZ, c.shortHand) << c.mover;
    }
    // The number is checked when the mover is made, before any Move.
    EXPECT_THROW(ClockBasic5::IncorrectClockMover(10), Platform::ArgumentOutOfRangeException);
}

TEST(MovingHands, BothClocksStartAtTheTasksTimeAndTheWrongOneJumpsToItsMoverOnTheFirstFrame) {
    BasicClockBoard board;
    // Mission 5, task 2 is task id 22 and has mover 6, the stuck long hand.
    auto* work = board.Open<ClockBasic5Controller>("clock_basic_5_1", 5, 2);
    ASSERT_EQ(work->m_clockPanels.size(), 2u);
    // Task id 22 starts 21 steps of 150 minutes past 12:00.
    EXPECT_EQ(work->m_clockPanels[0]->Minute(), work->m_clockPanels[1]->Minute());
    // 21 steps of 150 minutes are 3150. The comparison is strict, so the start has to lie beyond
    // the step itself.
    EXPECT_GT(work->m_clockPanels[0]->Minute(), 21 * 150.0f);

    // A stuck long hand: set up at half past, it shows 6, then stays at 12 while the short hand runs.
    ClockBasic5::ClockPanel* panel = work->m_clockPanels[0].Get();
    // Setting the panel up again gives it a known time and mover, whichever of the two clocks it
    // was before: 150 minutes is half past two.
    panel->Setup(nullptr, 150, 0.5f, ClockBasic5::IncorrectClockMover(6), {});
    // Checked before any frame runs: the setup shows the true time, so the long hand is at 6, and
    // the mover takes over only with the step below.
    EXPECT_NEAR(AngleZ(panel->LongHand()->GetNode()), 180.0f, 1e-2f);
    const float shortAtStart = AngleZ(panel->ShortHand()->GetNode());
    EXPECT_NEAR(shortAtStart, Shown(ClockShortHand::GetEulerAngleZ(150.0f)), 1e-2f);
    board.engine.Step();
    EXPECT_NEAR(AngleZ(panel->LongHand()->GetNode()), 0.0f, 1e-2f);
    board.engine.Step(60);
    // The clock has run on during these frames, so the expected angle comes from the panel's
    // minute now and not from the 150 it started with.
    EXPECT_NEAR(AngleZ(panel->ShortHand()->GetNode()), Shown(ClockShortHand::GetEulerAngleZ(panel->Minute())), 1e-2f);
    // A clock that stood still would pass the check above; this one makes sure that time went by.
    EXPECT_NE(AngleZ(panel->ShortHand()->GetNode()), shortAtStart);
}

TEST(MovingHands, AStuckShortHandStaysAtSixWhileItsLongHandRuns) {
    BasicClockBoard board;
    // Mission 10, task 3 has mover 7, which holds the short hand at 6.
    board.Open<ClockBasic5Controller>("clock_basic_5_1", 10, 3);
    const auto finder = ClockBasicFinders::RightlyMovingHands();
    Platform::Node* wrong = nullptr;
    // The finder may return null on some frames, so the engine runs until it names a wrong clock;
    // that node is then kept for the whole test.
    ASSERT_TRUE(board.engine.RunUntil([&] { return (wrong = finder.wrong(board.task)) != nullptr; }, 10));
    const float longBefore = AngleZ(wrong->Find("Clock/LongHand"));
    // The angle is checked after each single frame, so a short hand that leaves 6 and comes back
    // is caught too.
    for (int frame = 0; frame < 30; ++frame) {
        board.engine.Step();
        EXPECT_NEAR(AngleZ(wrong->Find("Clock/ShortHand")), 180.0f, 1e-2f);
    }
    EXPECT_NE(AngleZ(wrong->Find("Clock/LongHand")), longBefore);
}

TEST(MovingHands, AWrongClockIsOneMissAndTheRightOneAnswers) {
    BasicClockBoard board;
    board.Open<ClockBasic5Controller>("clock_basic_5_1", 1, 1);
    EXPECT_EQ(board.host->title.voiceFileNames, TestSupport::ShippedWorkRow("clock_basic_5_1").Title({}).voices);
    board.ExpectWrongThenRight(ClockBasicFinders::RightlyMovingHands());
}

TEST(BasicClockShots, OneTaskOfEachScreen) {
    // The window comes before every board and outlives them all, as each shot is read from its
    // device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // Lets 30 frames pass before reading the picture back. Nothing is compared: the PNG is written
    // for someone to look at, and only a failing step or write could fail the test. Each board
    // ends with its block, before the next screen is opened.
    const auto shoot = [&](BasicClockBoard& board, const char* file) {
        board.engine.Step(30);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    };
    {
        BasicClockBoard board;
        board.Open<ClockBasic1Controller>("clock_basic_1_1", 2, 1);
        shoot(board, "clock_basic_1.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic2Controller>("clock_basic_2_1", 1, 2);
        shoot(board, "clock_basic_2.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic3Controller>("clock_basic_3_1", 1, 4);
        shoot(board, "clock_basic_3.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic4Controller>("clock_basic_4_1", 1, 5);
        shoot(board, "clock_basic_4.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic5Controller>("clock_basic_5_1", 1, 2);
        shoot(board, "clock_basic_5.png");
    }
}

}  // namespace
}  // namespace MyProject
