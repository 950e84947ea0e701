// The illustration memory work on its shipped template: the shipped rows, rows refused at load, the
// touch area sized to the change, the curtain that runs once per tap of the memory button and on
// unscaled time, the look-again button after the swap, and wrong and right taps.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCurtain/SpokenVoices.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryIllustration/Master/Generated/Scripts/Runtime/WorkMemoryIllustration1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryIllustration/Scripts/MemoryIllustration1/MemoryIllustration1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using MemoryIllustration::MemoryIllustration1::MemoryIllustration1Controller;
using Pattern = WorkSpotTheDifferenceIllustration1PatternMaster;
using Task = WorkMemoryIllustration1Master;

// Frames of the fixed 60 Hz clock.
constexpr int kSecond = 60;

std::shared_ptr<const MemoryIllustration1Controller::Table> Tasks(std::vector<Task> rows) {
    return std::make_shared<const MemoryIllustration1Controller::Table>(std::move(rows));
}
std::shared_ptr<const MemoryIllustration1Controller::PatternTable> Patterns(std::vector<Pattern> rows) {
    return std::make_shared<const MemoryIllustration1Controller::PatternTable>(std::move(rows));
}
// A thin change right of the middle, on the shipped pictures of the first scene.
Pattern Thin() { return Pattern(1, "spot_the_change", "001_1", "spot_the_change", "001_2", 2.0f, -0.5f, 0.4f, 2.0f, "RIGHT"); }
TestSupport::ShippedWorkRow Shipped() { return TestSupport::ShippedWorkRow("memory_illustration_1_1"); }

TEST(MemoryIllustration1, EveryShippedTaskDrawsScenesThereAreAndNoMissionRepeatsOne) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped = Shipped();
    const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(MemoryIllustration1Controller::Validate(*tasks, shipped.Row().TablePath("tasks"), *patterns));
    for (const Task& task : *tasks) {
        EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId() << ": five tasks of a mission, each a scene of its own";
        EXPECT_EQ(std::set<int>(task.PatternIds().begin(), task.PatternIds().end()).size(), task.PatternIds().size()) << task.TaskId();
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("memory_illustration_1", tasks->All());
    for (const char* titleCase : {"memorise", "question", "memory", "look_again"})
        EXPECT_FALSE(shipped.Row().Title(titleCase).voices.empty()) << titleCase;
}

TEST(MemoryIllustration1, ATaskThatCannotBePlayedIsRefusedNamingIt) {
    KanaCoreBoard board;
    struct Case { Task bad; const char* message; };
    for (const Case& c : {Case{Task(3, {}, 1.0f), "the given task table task 3: no scene"},
                          Case{Task(4, {1, 9}, 1.0f), "the given task table task 4: no scene 9"},
                          Case{Task(5, {1}, -0.5f), "the given task table task 5: the curtain's delay is below zero"}}) {
        auto* work = board.Place<MemoryIllustration1Controller>(Shipped().Row().Kind().templatePath);
        try {
            work->SetMasterTables(Tasks({Task(1, {1}, 1.0f), c.bad}), Patterns({Thin()}));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

struct IllustrationBoard : KanaCoreBoard {
    MemoryIllustration1Controller* Setup(float delay = 1.0f) {
        work = Place<MemoryIllustration1Controller>(shipped.Row().Kind().templatePath);
        work->SetMasterTables(Tasks({Task(1, {1}, delay)}), Patterns({Thin()}));
        Await(work->SetupAsync(shipped.Attach(SetupData(1))));
        return work;
    }
    float Alpha(int renderer) const { return work->m_spriteRenderers[static_cast<size_t>(renderer)]->color().a; }
    Platform::Node* Curtain() const { return work->m_curtainSprite->GetNode(); }
    Platform::Node* Retry() const { return work->m_retryButton->GetNode(); }
    // The memory button's tap, and the frames until the curtain has risen again.
    void Remember() {
        work->m_memoryButton->Click();
        ASSERT_TRUE(UntilFree(10 * kSecond));
    }
    TestSupport::ShippedWorkRow shipped = Shipped();
    MemoryIllustration1Controller* work = nullptr;
};

// A change of 0.4 by 2.0 gets a touch area of 1.5 by 2.0 at its place; the first picture alone shows.
TEST(MemoryIllustration1, TheTouchAreaIsSizedToTheChangeAndTheFirstPictureShows) {
    IllustrationBoard board;
    MemoryIllustration1Controller* work = board.Setup();
    EXPECT_EQ(work->m_correctBoxCollider2D->size(), glm::vec2(1.5f, 2.0f));
    EXPECT_EQ(glm::vec2(work->m_correctBoxCollider2D->GetNode()->LocalPosition()), glm::vec2(2.0f, -0.5f));
    EXPECT_EQ(glm::vec2(work->m_circleLineRenderer->GetNode()->LocalPosition()), glm::vec2(2.0f, -0.5f));
    EXPECT_EQ(work->m_circleLineRenderer->GetNode()->LocalScale().x, 0.0f);
    EXPECT_EQ(board.Alpha(0), 1.0f);
    EXPECT_EQ(board.Alpha(1), 0.0f);
    EXPECT_TRUE(work->m_spriteRenderers[0]->GetNode()->ActiveInHierarchy()) << "the picture to remember is shown";
    EXPECT_FALSE(work->m_correctButton->GetNode()->ActiveSelf());
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Row().Title("memorise").voices);
}

// Two taps of the memory button in one frame, while its voice loads, drop the curtain once: the scene's
// voice is stopped as often as for one tap, and the changed picture stays, where a second run would
// have swapped it back.
TEST(MemoryIllustration1, TwoTapsOfTheMemoryButtonRunTheCurtainOnce) {
    std::vector<int> stopsByTaps;
    for (const int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        IllustrationBoard board;
        MemoryIllustration1Controller* work = board.Setup();
        stopsByTaps.push_back(MemoryCurtainTest::StopsAfterMemoryTaps(board, *work->m_memoryButton.Get(), taps));
        ASSERT_GE(stopsByTaps.back(), 0) << "taps blocked for good";
        EXPECT_EQ(work->CurrentIndex(), 1);
        EXPECT_EQ(board.Alpha(1), 1.0f);
        EXPECT_FALSE(board.Curtain()->ActiveSelf());
        EXPECT_FALSE(work->m_memoryButton->GetNode()->ActiveSelf());
        EXPECT_TRUE(work->m_correctButton->GetNode()->ActiveSelf());
        EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Row().Title("question").voices);
    }
    ASSERT_EQ(stopsByTaps.size(), 2u);
    EXPECT_EQ(stopsByTaps[1], stopsByTaps[0]) << "the memory voice once";
}

// With the game clock stopped the curtain still drops, swaps and rises; the look-again wait does not run.
TEST(MemoryIllustration1, TheCurtainIgnoresAStoppedClockButTheLookAgainWaitDoesNot) {
    IllustrationBoard board;
    MemoryIllustration1Controller* work = board.Setup();
    Platform::Time::SetTimeScale(0.0f);
    work->m_memoryButton->Click();
    const bool free = board.UntilFree(10 * kSecond);
    board.engine.Step(8 * kSecond);
    const bool retryShown = board.Retry()->ActiveSelf();
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(free) << "the curtain waited for the game clock";
    EXPECT_EQ(board.Alpha(1), 1.0f);
    EXPECT_FALSE(retryShown);
    board.engine.Step(6 * kSecond);
    EXPECT_TRUE(board.Retry()->ActiveSelf());
}

// A wrong tap is a miss and the look-again button still comes; after a look-again the first picture
// shows, a tap on the change is right, and the blinking ends on the first picture.
TEST(MemoryIllustration1, AWrongTapIsAMissAndARightOneAfterALookAgainEndsOnTheFirstPicture) {
    IllustrationBoard board;
    MemoryIllustration1Controller* work = board.Setup();
    board.Remember();
    work->m_incorrectButton->Click();
    board.engine.Step(2);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_TRUE(work->m_correctButton->GetNode()->ActiveSelf());
    board.engine.Step(6 * kSecond);
    ASSERT_TRUE(board.Retry()->ActiveSelf());

    work->m_retryButton->Click();
    ASSERT_TRUE(board.UntilFree(10 * kSecond));
    EXPECT_EQ(work->CurrentIndex(), 0);
    EXPECT_EQ(board.Alpha(0), 1.0f);
    EXPECT_TRUE(board.Retry()->ActiveSelf()) << "it may be used again";

    work->m_correctButton->Click();
    board.engine.Step(10);
    EXPECT_NEAR(work->m_circleLineRenderer->GetNode()->LocalScale().x, 1.0f, 0.2f);
    ASSERT_TRUE(board.UntilAnswers(2, 10 * kSecond));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.Alpha(0), 1.0f);
    EXPECT_EQ(board.Alpha(1), 0.0f);
}

// A right tap before the look-again wait is over: the button never comes.
TEST(MemoryIllustration1, ARightTapBeforeTheWaitKeepsTheLookAgainButtonAway) {
    IllustrationBoard board;
    MemoryIllustration1Controller* work = board.Setup();
    board.Remember();
    work->m_correctButton->Click();
    ASSERT_TRUE(board.UntilAnswers(1, 10 * kSecond));
    board.engine.Step(6 * kSecond);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_FALSE(board.Retry()->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
