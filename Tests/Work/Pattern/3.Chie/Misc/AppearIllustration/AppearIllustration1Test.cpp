// The appearing-picture work on its shipped template: the shipped rows, rows refused at load, when the
// mosaic is sharp, and a wrong and a right tap.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/Misc/AppearIllustration/AppearIllustrationWorkFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/AppearIllustration/AppearIllustration1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Pattern = WorkAppearIllustration1PatternMaster;
using Task = WorkTaskPatternMaster;

std::shared_ptr<const AppearIllustration1Controller::Table> Tasks(std::vector<Task> rows) {
    return std::make_shared<const AppearIllustration1Controller::Table>(std::move(rows));
}
std::shared_ptr<const AppearIllustration1Controller::PatternTable> Patterns(std::vector<Pattern> rows) {
    return std::make_shared<const AppearIllustration1Controller::PatternTable>(std::move(rows));
}
Pattern Pair() { return Pattern(1, "appear_illustration", "001_1", "001_2"); }
// The shipped row: its template, tables and title.
TestSupport::ShippedWorkRow Shipped() { return TestSupport::ShippedWorkRow("appear_illustration_1_1"); }

TEST(AppearIllustration1, EveryShippedTaskHasTwoPicturesAndTheWorkTenMissionsOfFive) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped = Shipped();
    const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(AppearIllustration1Controller::Validate(*tasks, shipped.Row().TablePath("tasks"), *patterns));
    for (const Pattern& p : *patterns) {
        ASSERT_EQ(p.SpritePaths().size(), 2u);
        EXPECT_NE(p.SpritePaths()[0], p.SpritePaths()[1]) << p.PatternId();
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("appear_illustration_1", tasks->All());
}

TEST(AppearIllustration1, ATaskWithoutAPairToShowIsRefusedNamingIt) {
    KanaCoreBoard board;
    struct Case { Task bad; const char* message; };
    for (const Case& c : {Case{Task(3, {}), "the given task table task 3: no pattern"},
                          Case{Task(4, {1, 7}), "the given task table task 4: no picture pair 7"}}) {
        auto* work = board.Place<AppearIllustration1Controller>(Shipped().Row().Kind().templatePath);
        try {
            work->SetMasterTables(Tasks({Task(1, {1}), c.bad}), Patterns({Pair()}));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

struct AppearBoard : KanaCoreBoard {
    AppearIllustration1Controller* Setup() {
        work = Place<AppearIllustration1Controller>(shipped.Row().Kind().templatePath);
        work->SetMasterTables(Tasks({Task(1, {1})}), Patterns({Pair()}));
        // Held while the set-up runs: the core reads it after its loads.
        const WorkMixPatternSetupData data = shipped.Attach(SetupData(1));
        auto setup = work->SetupAsync(data);
        EXPECT_TRUE(Finish(setup));
        setup.GetResult();
        return work;
    }
    bool IsSharp() const { return task->Find("Picture/Default")->ActiveSelf() && !task->Find("Picture/Mosaic")->ActiveSelf(); }
    // Frames of the fixed 60 per second clock.
    void Seconds(float s) { engine.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    TestSupport::ShippedWorkRow shipped = Shipped();
    AppearIllustration1Controller* work = nullptr;
};

// The block sizes are the template's: none, or one below 1, is refused at set-up naming the template; a
// size of 1 is the sharp picture and stands.
TEST(AppearIllustration1, BlockSizesTheMosaicCannotDrawAreRefusedNamingTheTemplate) {
    struct Case {
        std::vector<int> sizes;
        std::string fault;
    };
    const std::string templatePath = Shipped().Row().Kind().templatePath;
    for (const Case& c : {Case{{8, 4, 1}, ""}, Case{{}, templatePath + ": no mosaic block sizes"},
                          Case{{8, 0, 1}, templatePath + ": a mosaic block size of 0"}, Case{{-2}, templatePath + ": a mosaic block size of -2"}}) {
        SCOPED_TRACE(c.fault);
        AppearBoard board;
        board.work = board.Place<AppearIllustration1Controller>(templatePath);
        board.work->m_mosaicPixelSizes = c.sizes;
        board.work->SetMasterTables(Tasks({Task(1, {1})}), Patterns({Pair()}));
        const WorkMixPatternSetupData data = board.shipped.Attach(board.SetupData(1));
        auto setup = board.work->SetupAsync(data);
        ASSERT_TRUE(board.Finish(setup));
        if (c.fault.empty()) {
            EXPECT_NO_THROW(setup.GetResult());
            continue;
        }
        try {
            setup.GetResult();
            ADD_FAILURE() << "a mosaic of " << c.sizes.size() << " sizes was set up";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

// The mosaic waits half a second, then takes one step per block size: sharp after 0.5 s + n x d.
TEST(AppearIllustration1, ThePictureIsSharpAfterTheDelayAndOneStepPerBlockSize) {
    AppearBoard board;
    AppearIllustration1Controller* work = board.Setup();
    const float sharp = AppearIllustration1Controller::MOSAIC_DELAY + static_cast<float>(work->m_mosaicPixelSizes.size()) * work->m_mosaicDuration;
    board.Seconds(sharp - 0.2f);
    EXPECT_FALSE(board.IsSharp());
    board.Seconds(0.4f);
    EXPECT_TRUE(board.IsSharp());
    const std::set<std::string> shown(work->ButtonSpritePaths().begin(), work->ButtonSpritePaths().end());
    EXPECT_EQ(shown, (std::set<std::string>{"Sprites/appear_illustration/001_1.png", "Sprites/appear_illustration/001_2.png"}));
    EXPECT_TRUE(shown.count(work->AppearingSpritePath()));
}

// A wrong tap is one miss and the mosaic goes on where it was; a right tap at block size k lets the
// rest run at the quick pace and ends sharp before the right answer.
TEST(AppearIllustration1, AWrongTapIsOneMissAndARightOneFinishesTheMosaicQuickly) {
    AppearBoard board;
    AppearIllustration1Controller* work = board.Setup();
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    auto playIn = Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
    board.Seconds(AppearIllustration1Controller::MOSAIC_DELAY + work->m_mosaicDuration * 1.5f);
    const auto finder = AppearIllustrationWorkFinder::Finder();
    ASSERT_EQ(work->MosaicIndex(), 1);
    board.TapNode(finder.wrong(board.task));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.Seconds(work->m_mosaicDuration);
    EXPECT_EQ(work->MosaicIndex(), 2) << "the mosaic went on at its pace";

    board.TapNode(finder.right(board.task));
    const float rest = AppearIllustration1Controller::MOSAIC_DELAY +
                       static_cast<float>(work->m_mosaicPixelSizes.size() - 2) * work->m_correctMosaicDuration;
    board.Seconds(rest - 0.1f);
    EXPECT_FALSE(board.IsSharp());
    board.Seconds(0.2f);
    EXPECT_TRUE(board.IsSharp());
    ASSERT_TRUE(board.UntilAnswers(2, 600));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
