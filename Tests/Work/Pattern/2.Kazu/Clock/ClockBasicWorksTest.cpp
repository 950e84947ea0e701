// The basic clock works on their shipped templates: what each task shows, a wrong and a right tap
// through the event system and what the host is told, and a shot of each screen.
#include <algorithm>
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
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

struct BasicClockBoard : KanaCoreBoard {
    WorkMixPatternSetupData Task(int mission, int taskNumber) const {
        return WorkMixPatternSetupData(host.get(), WorkId("W_CLOCK_BASIC_TEST"), MissionNumber(mission), (mission - 1) * 5 + taskNumber, taskNumber,
                                       false, true);
    }
    template <class T>
    T* Open(const char* templatePath, int mission, int taskNumber) {
        T* work = Place<T>(templatePath);
        Await(work->SetupAsync(Task(mission, taskNumber)));
        return work;
    }
    // A wrong tap is one miss and the task stays open; the right tap answers once, after its checkmark.
    void ExpectWrongThenRight(const WorkPlayerSupport::AnswerFinder& finder) {
        Platform::Node* wrong = nullptr;
        Platform::Node* right = nullptr;
        ASSERT_TRUE(engine.RunUntil([&] { return (wrong = finder.wrong(task)) && (right = finder.right(task)); }, 10));
        TapNode(wrong);
        ASSERT_TRUE(UntilAnswers(1));
        EXPECT_EQ(host->answers, std::vector<bool>{false});
        ASSERT_TRUE(UntilFree());
        TapNode(right);
        ASSERT_TRUE(UntilAnswers(2));
        EXPECT_EQ(host->answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
        engine.Step(120);
        EXPECT_EQ(host->answers.size(), 2u) << "the right answer is reported once";
    }
};

std::vector<Platform::Node*> Shown(Platform::Node* task, const char* under) {
    std::vector<Platform::Node*> shown;
    Platform::Node* parent = task->Find(under);
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) shown.push_back(parent->GetChild(i));
    return shown;
}

TEST(ClockAmongThings, TaskIdsTakeTheClocksInTurnAndShowFourThenSixPictures) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    struct Case { int taskId; const char* clock; size_t shown; };
    for (const Case& c : {Case{1, "めざましどけい", 4}, Case{5, "すとっぷうぉっち", 4}, Case{6, "めざましどけい", 6}, Case{11, "めざましどけい", 6},
                          Case{12, "うでどけい", 6}}) {
        const ClockBasic1Controller::Pictures pictures = ClockBasic1Controller::ChoosePictures(c.taskId);
        ASSERT_NE(pictures.Right, nullptr);
        EXPECT_EQ(pictures.Right->Name(), c.clock) << c.taskId;
        EXPECT_EQ(pictures.Shown.size(), c.shown) << c.taskId;
        EXPECT_EQ(std::count(pictures.Shown.begin(), pictures.Shown.end(), pictures.Right), 1) << c.taskId;
    }
}

TEST(ClockAmongThings, NoOtherPictureIsAClockOrOfTheClocksGroupOrLeftOutOfThinkingWorks) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    const auto& clocks = ClockBasic1Controller::CLOCK_NAMES;
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const ClockBasic1Controller::Pictures pictures = ClockBasic1Controller::ChoosePictures(taskId);
        std::set<std::string> groups;
        for (const CommonSpriteMaster* row : pictures.Shown) {
            EXPECT_TRUE(groups.insert(row->CommonSpriteGroupId()).second) << taskId << ": a picture repeats";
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
    board.Open<ClockBasic1Controller>("Work/ClockBasic1", 2, 1);
    EXPECT_EQ(board.host->title.text, "<style=em>とけい</style>を  えらんでね");
    EXPECT_EQ(board.task->GetComponentsInChildren<SpriteButtonWithCheckmark>().size(), 6u);
    board.ExpectWrongThenRight(ClockBasicFinders::ClockAmongThings());
}

TEST(RightDial, WrongDialsFollowTheTaskNumber) {
    using Dial = ClockBasic2Controller::Dial;
    EXPECT_EQ(ClockBasic2Controller::WrongDial(1), (Dial{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(ClockBasic2Controller::WrongDial(2)[5], 12) << "upside down: 12 at the bottom";
    EXPECT_EQ(ClockBasic2Controller::WrongDial(3)[0], 11) << "counter-clockwise";
    EXPECT_EQ(ClockBasic2Controller::WrongDial(5)[0], 2);
    EXPECT_EQ(ClockBasic2Controller::WrongDial(5)[11], 1);
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) EXPECT_NE(ClockBasic2Controller::WrongDial(taskNumber), ClockBasic2Controller::RightDial());
    EXPECT_THROW(ClockBasic2Controller::WrongDial(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ClockBasic2Controller::WrongDial(6), Platform::ArgumentOutOfRangeException);
}

TEST(RightDial, FirstTasksShowThreeOClockAndLaterOnesNeverTwelve) {
    for (int taskId = 1; taskId <= 5; ++taskId) EXPECT_EQ(ClockBasic2Controller::Hour(taskId), 3);
    std::set<int> hours;
    for (int i = 0; i < 300; ++i) hours.insert(ClockBasic2Controller::Hour(6 + i % 45));
    EXPECT_FALSE(hours.count(12));
    EXPECT_EQ(hours.size(), 11u);
}

TEST(RightDial, BothClocksShowOneTimeAndOnlyOneDialIsRight) {
    for (int taskNumber : {1, 5}) {
        BasicClockBoard board;
        board.Open<ClockBasic2Controller>("Work/ClockBasic2", 1, taskNumber);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{"work_header_2/011_work_header_2.ogg"});
        const auto clocks = board.task->GetComponentsInChildren<ClockWithNumberButton>();
        ASSERT_EQ(clocks.size(), 2u);
        const auto angle = [](ClockWithNumberButton* clock, const char* hand) { return clock->GetNode()->Find(hand)->LocalRotation(); };
        EXPECT_EQ(angle(clocks[0], "Clock/ShortHand"), angle(clocks[1], "Clock/ShortHand"));
        EXPECT_EQ(angle(clocks[0], "Clock/LongHand"), angle(clocks[1], "Clock/LongHand"));
        const auto finder = ClockBasicFinders::RightDial();
        EXPECT_NE(finder.right(board.task), finder.wrong(board.task)) << taskNumber;
        board.ExpectWrongThenRight(finder);
    }
}

TEST(RightDrawnClock, EachTaskNumberShowsTheRightClockBesideItsOwnWrongOne) {
    const char* wrongs[] = {"NoLongHand", "NoShortHand", "NoNumbers", "SameHands", "NoHands"};
    std::set<float> rightPlaces;
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        for (int run = 0; run < 4; ++run) {
            BasicClockBoard board;
            board.Open<ClockBasic3Controller>("Work/ClockBasic3", 1, taskNumber);
            const std::vector<Platform::Node*> shown = Shown(board.task, "Clocks");
            ASSERT_EQ(shown.size(), 2u) << taskNumber;
            std::set<std::string> names{shown[0]->Name(), shown[1]->Name()};
            EXPECT_EQ(names, (std::set<std::string>{"Right", wrongs[taskNumber - 1]}));
            EXPECT_NE(shown[0]->LocalPosition().x, shown[1]->LocalPosition().x);
            rightPlaces.insert(board.task->Find("Clocks/Right")->LocalPosition().x);
        }
    }
    EXPECT_EQ(rightPlaces.size(), 2u) << "the right clock stands at either place";
}

TEST(RightDrawnClock, AWrongClockIsOneMissAndTheRightOneAnswers) {
    BasicClockBoard board;
    board.Open<ClockBasic3Controller>("Work/ClockBasic3", 1, 3);
    board.ExpectWrongThenRight(ClockBasicFinders::RightDrawnClock());
}

TEST(RightDrawnClock, ATaskNumberWithoutAWrongClockFailsTheSetup) {
    BasicClockBoard board;
    auto* work = board.Place<ClockBasic3Controller>("Work/ClockBasic3");
    auto setup = work->SetupAsync(board.Task(1, 6));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

TEST(BasicClockShots, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    const auto shoot = [&](BasicClockBoard& board, const char* file) {
        board.engine.Step(30);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    };
    {
        BasicClockBoard board;
        board.Open<ClockBasic1Controller>("Work/ClockBasic1", 2, 1);
        shoot(board, "clock_basic_1.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic2Controller>("Work/ClockBasic2", 1, 2);
        shoot(board, "clock_basic_2.png");
    }
    {
        BasicClockBoard board;
        board.Open<ClockBasic3Controller>("Work/ClockBasic3", 1, 4);
        shoot(board, "clock_basic_3.png");
    }
}

}  // namespace
}  // namespace MyProject
