// The outline and the shadow memory works (one kind, two rows) on their shipped template: the shipped
// rows, rows and pictures refused at load, the choices drawn from one look-alike group in the row's
// look, the memory button's one curtain run, and wrong and right picks.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCurtain/SpokenVoices.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryOutline/Master/Generated/Scripts/Runtime/WorkMemoryOutline1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryOutline/Scripts/Common/MemoryCurtainShapeController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using MemoryOutline::MemoryCurtainShapeController;
using Group = WorkSelectSameShadow1PatternMaster;
using Task = WorkMemoryOutline1Master;

// Frames of one second when the clock runs at 60 a second; the last test allows 10 * kSecond = 600
// for the right answer to arrive.
constexpr int kSecond = 60;
// The mission check cuts the last two characters off an id, so an id added here has to end in an
// underscore and one digit: memory_outline_1_1 becomes memory_outline_1.
const char* const kWorks[] = {"memory_outline_1_1", "memory_shadow_1_1"};

// What a refusal names: the work, the table and, through the function, the mission of a task. Five
// tasks make a mission, so integer division turns task 5 into 4 / 5 + 1 = 1, task 6 into 5 / 5 + 1
// = 2 and task 7 into 6 / 5 + 1 = 2. The expected messages below rest on these numbers.
MemoryCurtainShapeController::Where Where() { return {"memory_outline_1_1", "tasks", [](int taskId) { return (taskId - 1) / 5 + 1; }}; }
MemoryCurtainShapeController::Table Tasks(std::vector<Task> rows) { return MemoryCurtainShapeController::Table(std::move(rows)); }
// Group 1 is whole. Group 2 lists picture 2 twice, so it holds three different pictures instead of
// four, and group 3 names a picture the catalogue lacks. The refusal cases pick their fault by
// group number, so changing a group here changes which message they get.
MemoryCurtainShapeController::PatternTable Groups() {
    return MemoryCurtainShapeController::PatternTable({Group(1, "1", "2", "18", "37"), Group(2, "1", "2", "2", "37"), Group(3, "1", "2", "18", "no_such")});
}

// Checks both shipped rows as they are loaded from their tables, not rows built by the test.
// Validate covers what a single task needs; the checks after it cover what a mission and the
// titles need.
TEST(MemoryCurtainShape, EveryShippedTaskOffersAtMostAGroupAndNoMissionRepeatsAGroup) {
    KanaCoreBoard board;
    for (const char* id : kWorks) {
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow shipped(id);
        const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
        const auto groups = Group::LoadTableObject(shipped.Row().TablePath("patterns"));
        EXPECT_NO_THROW(MemoryCurtainShapeController::Validate(*tasks, *groups, Where()));
        // Five groups are enough for the five tasks of a mission to differ: even the last one
        // picked has at most four groups taken by the others, so one of its own is still free.
        for (const Task& task : *tasks) EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId();
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(std::string(id).substr(0, std::string(id).size() - 2), tasks->All());
        for (const char* titleCase : {"memorise", "question", "memory"}) EXPECT_FALSE(shipped.Row().Title(titleCase).voices.empty()) << titleCase;
    }
}

// Validate has to throw on each bad row, and the whole message is compared, so its wording,
// numbers and order are part of what is checked here.
TEST(MemoryCurtainShape, ARowThatCannotBePlayedIsRefusedNamingWorkMissionAndTask) {
    KanaCoreBoard board;
    struct Case { Task bad; const char* message; };
    // The choice counts 5 and 1 lie just outside the allowed 2 to 4. The list {1, 9} starts with a
    // group that exists, so the check has to look beyond the first id. The bad task is number 7
    // throughout, which makes the mission 2.
    const Case cases[] = {
        {Task(7, 5, {1}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: ChoiceCount 5 is not 2 to 4, the pictures of a look-alike group"},
        {Task(7, 1, {1}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: ChoiceCount 1 is not 2 to 4, the pictures of a look-alike group"},
        {Task(7, 3, {}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: no look-alike group"},
        {Task(7, 3, {1, 9}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: no look-alike group 9"},
        {Task(7, 3, {2}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: look-alike group 2 does not hold 4 different pictures"},
        {Task(7, 3, {3}, 1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: look-alike group 3: no catalogue picture no_such"},
        {Task(7, 3, {1}, -1.0f), "memory_outline_1_1 (tasks) mission 2 task 7: MemoryDuration below zero"},
    };
    for (const Case& c : cases) {
        try {
            // A good task 1 stands before the bad row, so the message has to name the row at fault
            // and not simply the first one. Reaching the line after the call means nothing was
            // thrown.
            MemoryCurtainShapeController::Validate(Tasks({Task(1, 4, {1}, 1.0f), c.bad}), Groups(), Where());
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A picture whose sprite has no outline to follow is refused before any task, naming where it is drawn.
TEST(MemoryCurtainShape, APictureWithoutAnOutlineIsRefusedNamingItsTaskAndGroup) {
    KanaCoreBoard board;
    // Makes a small sprite and replaces its physics shape with the given one. That shape is the
    // part CheckOutlines judges here, so the blank texture does not matter.
    auto sprite = [](std::vector<std::vector<glm::vec2>> shapes) {
        auto made = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
        made->OverridePhysicsShape(std::move(shapes));
        return made;
    };
    const std::vector<std::vector<glm::vec2>> square{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    // Keyed by picture name, with the four pictures of group 1 alone. The first call must pass
    // although group 3's picture has no entry: no task in this table names that group.
    std::map<std::string, std::shared_ptr<Platform::Sprite>> sprites{{"1", sprite(square)}, {"2", sprite(square)}, {"18", sprite(square)},
                                                                     {"37", sprite(square)}};
    // Task 6 is the first task of mission 2, since (6 - 1) / 5 + 1 = 2.
    const auto table = Tasks({Task(6, 2, {1}, 1.0f)});
    EXPECT_NO_THROW(MemoryCurtainShapeController::CheckOutlines(table, Groups(), Where(), sprites));
    // Two ways to lack an outline: no shape at all, and a shape of two points, which encloses
    // nothing.
    for (auto broken : {std::vector<std::vector<glm::vec2>>{}, std::vector<std::vector<glm::vec2>>{{{0, 0}, {1, 1}}}}) {
        // Only picture 18 is spoiled while the other three keep their square, so the message can
        // name just this one.
        sprites["18"] = sprite(broken);
        try {
            MemoryCurtainShapeController::CheckOutlines(table, Groups(), Where(), sprites);
            ADD_FAILURE() << "no outline accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "memory_outline_1_1 (tasks) mission 2 task 6: look-alike group 1: picture 18 has no outline");
        }
    }
}

// A board for one shipped row. It keeps the row and the controller together, so that a test can
// read the row's look and titles next to what the screen shows.
struct ShapeBoard : KanaCoreBoard {
    explicit ShapeBoard(const char* id) : shipped(id) {}
    // Builds the screen from the template that the row's kind names, hands it the row with the
    // setup data and waits for the setup to finish. On return the curtain has not run yet: the
    // sample is there to be memorised and the choices are still inactive.
    MemoryCurtainShapeController* Setup(int taskId) {
        work = Place<MemoryCurtainShapeController>(shipped.Row().Kind().templatePath);
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        return work;
    }
    // Reads through work, which is null until Setup has run, so call Setup first.
    std::shared_ptr<Platform::Sprite> SampleSprite() const { return work->m_sample->m_picture->sprite(); }
    TestSupport::ShippedWorkRow shipped;
    MemoryCurtainShapeController* work = nullptr;
};

// Task 1 offers two choices, a task of mission 10 all four of a group; the right one shows the sample's
// picture, and every shape is drawn in the row's look with its picture hidden until the answer.
TEST(MemoryCurtainShape, TheChoicesAreTheTasksCountOfOneGroupInTheRowsLook) {
    for (const char* id : kWorks) {
        for (const int taskId : {1, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            ShapeBoard board(id);
            MemoryCurtainShapeController* work = board.Setup(taskId);
            const auto tasks = Task::LoadTableObject(board.shipped.Row().TablePath("tasks"));
            // The result is dereferenced at once, so a task id used here has to be in the shipped
            // table.
            const Task& task = *std::find_if(tasks->begin(), tasks->end(), [&](const Task& t) { return t.TaskId() == taskId; });
            ASSERT_EQ(work->Choices().size(), static_cast<size_t>(task.ChoiceCount()));
            // Checked before the index is used: a negative value cast to size_t would become a
            // huge index.
            ASSERT_GE(work->CorrectIndex(), 0);
            // Compares the sprite objects themselves, so the right choice must share the sample's
            // sprite and not merely look like it.
            EXPECT_EQ(work->Choices()[static_cast<size_t>(work->CorrectIndex())]->m_picture->sprite(), board.SampleSprite());
            // Collects sprite addresses. Two choices with one picture would fall together in the
            // set, leaving it smaller than the list of choices.
            std::set<const Platform::Sprite*> pictures;
            // One flag decides both expectations below: exactly one of the outline and shadow
            // nodes may be active, whichever the row's look asks for.
            const bool outline = board.shipped.Row().Is("look", "outline");
            for (auto* choice : work->Choices()) {
                pictures.insert(choice->m_picture->sprite().get());
                EXPECT_FALSE(choice->GetNode()->ActiveSelf()) << "no choice before the curtain";
                EXPECT_EQ(choice->m_picture->color().a, 0.0f);
                EXPECT_EQ(choice->m_outline->GetNode()->ActiveSelf(), outline);
                EXPECT_EQ(choice->m_shadow->GetNode()->ActiveSelf(), !outline);
                if (outline) {
                    // Fewer than three positions could not enclose a shape.
                    EXPECT_GE(choice->m_outline->positionCount(), 3);
                }
            }
            EXPECT_EQ(pictures.size(), work->Choices().size()) << "different pictures";
            EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Row().Title("memorise").voices);
        }
    }
}

// The choices stand on a layout of the table times the spacing, never on one of the layouts that read
// badly as choices: four choices keep off the plain square of two by two and its slanted twin.
TEST(MemoryCurtainShape, TheChoicesNeverStandOnALayoutLeftOutForChoices) {
    const auto& excluded = MyProjectConst::ExcludeNames2();
    for (const char* id : kWorks) {
        for (const int taskId : {1, 26, 50}) {
            // One setup shows one layout, so each task is set up eight times on a new board to
            // give several layouts the chance to turn up.
            for (int draw = 0; draw < 8; ++draw) {
                const std::string at = std::string(id) + " task " + std::to_string(taskId) + " draw " + std::to_string(draw);
                ShapeBoard board(id);
                MemoryCurtainShapeController* work = board.Setup(taskId);
                const glm::vec2 spacing(work->m_columnSpacing, work->m_rowSpacing);
                const CommonLayoutMaster* drawn = nullptr;
                // The screen is not asked which layout it took. The test finds it backwards, by
                // comparing the places of each layout, at the same spacing, with where the choices
                // stand.
                for (const CommonLayoutMaster& layout : CommonLayoutMasterTable::All()) {
                    // Layouts for another number of choices are passed over first, because places
                    // and choices are then compared index by index.
                    if (layout.Number() != static_cast<int>(work->Choices().size())) continue;
                    const std::vector<glm::vec2> places = layout.GetLocalPositions(spacing);
                    bool equal = true;
                    for (size_t i = 0; i < places.size(); ++i)
                        equal = equal && glm::length(places[i] - glm::vec2(work->Choices()[i]->GetNode()->LocalPosition())) < 1e-4f;
                    if (equal) drawn = &layout;
                }
                // Stops here when nothing matched, since the next line reads the layout's name
                // through this pointer.
                ASSERT_NE(drawn, nullptr) << at << ": no layout times the spacing gives these places";
                EXPECT_EQ(std::find(excluded.begin(), excluded.end(), drawn->FileName()), excluded.end()) << at << ": " << drawn->FileName();
            }
        }
    }
}

// Two taps of the memory button in one frame, while its voice loads, run the curtain once: the scene's
// voice is stopped as often as for one tap.
TEST(MemoryCurtainShape, TwoTapsOfTheMemoryButtonRunTheCurtainOnce) {
    for (const char* id : kWorks) {
        // Entry 0 is the count after one tap and entry 1 the count after two. The test compares
        // the two and fixes no number, so a normal run may stop the voice as often as it needs to.
        std::vector<int> stopsByTaps;
        for (const int taps : {1, 2}) {
            SCOPED_TRACE(std::string(id) + ", taps " + std::to_string(taps));
            ShapeBoard board(id);
            MemoryCurtainShapeController* work = board.Setup(1);
            stopsByTaps.push_back(MemoryCurtainTest::StopsAfterMemoryTaps(board, *work->m_memoryButton.Get(), taps));
            // A negative count means the screen did not become free again after the taps.
            ASSERT_GE(stopsByTaps.back(), 0) << "taps blocked for good";
            EXPECT_FALSE(work->m_curtainSprite->GetNode()->ActiveSelf());
            EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Row().Title("question").voices);
        }
        ASSERT_EQ(stopsByTaps.size(), 2u);
        EXPECT_EQ(stopsByTaps[1], stopsByTaps[0]) << id << ": the memory voice once";
    }
}

// After the curtain the sample is gone and the choices are there; a wrong pick is a miss that leaves
// them, a right one brings the sample back, reveals the pictures and ends the task.
TEST(MemoryCurtainShape, AWrongPickIsAMissAndARightOneRevealsThePictures) {
    for (const char* id : kWorks) {
        SCOPED_TRACE(id);
        ShapeBoard board(id);
        MemoryCurtainShapeController* work = board.Setup(1);
        work->m_memoryButton->Click();
        ASSERT_TRUE(MemoryCurtainTest::UntilFree(board.engine));
        // The sample is put away by scaling it to zero, so its size is checked here and not
        // whether its node is active.
        EXPECT_EQ(work->m_sample->GetNode()->LocalScale().x, 0.0f);
        for (auto* choice : work->Choices()) EXPECT_TRUE(choice->GetNode()->ActiveSelf());

        // Task 1 has two choices, so 1 minus the right index is the other one: 0 gives 1 and 1
        // gives 0. A task with more choices would need another way to find a wrong pick.
        const int wrong = 1 - work->CorrectIndex();
        work->Choices()[static_cast<size_t>(wrong)]->m_button->Click();
        // The right pick has to wait until the miss has played out and input is free again.
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        for (auto* choice : work->Choices()) EXPECT_TRUE(choice->GetNode()->ActiveSelf());
        work->Choices()[static_cast<size_t>(work->CorrectIndex())]->m_button->Click();
        ASSERT_TRUE(board.UntilAnswers(2, 10 * kSecond));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        // Read as soon as the second answer is in, with no more frames run here, so the sample and
        // the pictures must be back by then. The tolerance allows for the end of an animation.
        EXPECT_NEAR(work->m_sample->GetNode()->LocalScale().x, 1.0f, 0.01f);
        for (auto* choice : work->Choices()) EXPECT_NEAR(choice->m_picture->color().a, 1.0f, 0.01f);
    }
}

}  // namespace
}  // namespace MyProject
