// The vanishing-picture and picture-set change works: the load checks that refuse a row their draw
// could not serve (naming table, task, or work, mission and task), the draws themselves on small
// picture sets, a second tap on either memory button, and both screens shot headless at 1920 x 1080
// before and after the change. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/MemoryPicturesTaskMaster.h"
#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/WorkMemorySprite1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryChange/MemoryChangeFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/MemoryPicturesDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/MemorySprite1Draw.h"

namespace {

using namespace MyProject;
namespace Sprite = MemorySprite::MemorySprite1;

const char* const kSpriteWork = "memory_sprite_1";
const char* const kPicturesWork = "memory_pictures_1";

// A picture of the given group; nothing else about it matters to the draws.
CommonSpriteMaster Picture(const std::string& id, const std::string& group) {
    return CommonSpriteMaster(id, group, "え" + id, "", "", "", "", 1, {}, false, false, false, "", "common_sprite", Platform::Color{}, false);
}

std::string Thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const Platform::Exception& e) {
        return e.what();
    }
    return {};
}

// --- the vanishing picture -----------------------------------------------------------------------------------

TEST(MemorySprite1Rows, TheLoadCheckRefusesARowSomeColourOrCategoryCouldNotServe) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        const char* what;
        WorkMemorySprite1Master row;
        std::vector<const char*> fault;  // empty: accepted
    };
    const std::vector<Case> cases{
        {"two to four of one colour", WorkMemorySprite1Master(7, {2, 3, 4}, true, 0.5f), {}},
        {"four of one category", WorkMemorySprite1Master(7, {4}, false, 0.5f), {}},
        {"no choice count", WorkMemorySprite1Master(7, {}, true, 0.5f), {"tasks task 7: no choice counts"}},
        {"one choice", WorkMemorySprite1Master(7, {1, 3}, false, 0.5f), {"tasks task 7: a choice count below 2"}},
        // Thirty choices among pictures of one colour: no colour has thirty groups.
        {"more choices than a colour holds", WorkMemorySprite1Master(7, {2, 30}, true, 0.5f), {"tasks task 7: colour ", "not 30"}},
        {"more choices than a category holds", WorkMemorySprite1Master(7, {30}, false, 0.5f), {"tasks task 7: category ", "not 30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = Thrown([&] { Sprite::Validate(c.row, CommonSpriteMasterTable::All(), "tasks"); });
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "");
        }
        for (const char* part : c.fault) EXPECT_NE(fault.find(part), std::string::npos) << fault;
    }
}

// Two pictures of group a, one each of b and c: a picture of a has two of other groups beside it.
TEST(MemorySprite1Draw, NoOtherChoiceSharesTheRightPicturesGroupAndAShortPoolIsRefused) {
    const std::vector<CommonSpriteMaster> catalogue{Picture("1", "a"), Picture("2", "a"), Picture("3", "b"), Picture("4", "c")};
    Sprite::Pictures pool;
    for (const CommonSpriteMaster& p : catalogue) pool.push_back(&p);
    EXPECT_EQ(Sprite::ServableChoices(pool), 3);
    EXPECT_EQ(Sprite::ServableChoices({}), 0);
    for (int k = 0; k < 40; ++k) {
        const Sprite::Problem problem = Sprite::Draw(pool, 3);
        ASSERT_EQ(problem.choices.size(), 3u);
        EXPECT_EQ(std::count(problem.choices.begin(), problem.choices.end(), problem.right), 1);
        for (const CommonSpriteMaster* c : problem.choices)
            if (c != problem.right) {
                EXPECT_NE(c->CommonSpriteGroupId(), problem.right->CommonSpriteGroupId());
            }
    }
    // Five choices need four of other groups: no picture here has them.
    EXPECT_NE(Thrown([&] { Sprite::Draw(pool, 5); }), "");
}

// --- the picture set -----------------------------------------------------------------------------------------

TEST(MemoryPicturesRows, TheLoadCheckRefusesARowTheScreenCouldNotPlayNamingWorkMissionAndTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    auto row = [](int category, bool disappear, int pictures, int answers) {
        return MemoryPicturesTaskMaster(kPicturesWork, 3, 4, category, disappear, pictures, answers);
    };
    struct Case {
        const char* what;
        MemoryPicturesTaskMaster row;
        const char* fault;  // nullptr: accepted
    };
    const std::vector<Case> cases{
        {"four gone among three", row(2, true, 4, 3), nullptr},
        {"six and one more", row(2, false, 6, 0), nullptr},
        {"eight gone among three", row(2, true, 8, 3), nullptr},
        // The ten drawn pictures leave two never shown: the task offers three buttons.
        {"eight gone among four", row(2, true, 8, 4), nullptr},
        {"more buttons than a row holds", row(2, false, 7, 0), "7 buttons, one row holds 6"},
        {"no such category", row(99, true, 4, 3), "category 99 has no row"},
        {"one picture", row(2, false, 1, 0), "a set of 1 pictures"},
        {"one button", row(2, true, 4, 1), "1 buttons leave nothing wrong to pick"},
        {"no arrangement", row(2, true, 11, 2), "no arrangement for 11 pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = Thrown([&] { MemoryPictures::Validate(c.row, "Master/memory_pictures_task", 10); });
        if (!c.fault) {
            EXPECT_EQ(fault, "");
            continue;
        }
        EXPECT_EQ(fault.rfind("Master/memory_pictures_task memory_pictures_1 mission 3 task 4: ", 0), 0u) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

// A task without its row plays the sample: three pictures of category 1, one added after the curtain.
TEST(MemoryPicturesRows, ATaskWithoutItsRowPlaysTheSampleTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const std::vector<MemoryPicturesTaskMaster> rows{MemoryPicturesTaskMaster(kPicturesWork, 2, 4, 5, true, 3, 2),
                                                     MemoryPicturesTaskMaster("other_work", 2, 5, 5, true, 3, 2)};
    EXPECT_EQ(MemoryPictures::FindRow(rows, kPicturesWork, 2, 4), &rows[0]);
    EXPECT_EQ(MemoryPictures::FindRow(rows, kPicturesWork, 2, 5), nullptr) << "the other work's row is not this one's";
    const MemoryPicturesTaskMaster sample = MemoryPictures::SampleRow(kPicturesWork, 2, 5);
    EXPECT_EQ(sample.SpriteCaterogyId(), 1);
    EXPECT_FALSE(sample.IsDisappearTask());
    EXPECT_EQ(sample.PictureCount(), 3);
    EXPECT_NO_THROW(MemoryPictures::Validate(sample, "tasks", 10)) << "category 1 holds the ten pictures the sample draws";
    const MemoryPictures::TaskPictures task = MemoryPictures::Draw(
        sample, CommonSpriteMasterTable::FindAllBySpriteCategory(*CommonSpriteCategoryMasterTable::FindBy(1), false));
    EXPECT_EQ(task.source.size(), 2u) << "two to remember";
    EXPECT_EQ(task.dest.size(), 3u);
    EXPECT_EQ(task.answers, task.dest) << "three buttons, the answer-phase set";
    for (const CommonSpriteMaster* p : task.dest) EXPECT_EQ(p->SpriteCategoryId(), 1);
}

// The draw takes ten different pictures of a category of ten or more: the set, and the wrong buttons
// from the rest of the ten, fewer when the set leaves too few of them; a category under ten is refused.
TEST(MemoryPicturesDraw, TheChangedPictureIsTheOneRightButtonOfTenDrawnPictures) {
    struct Case {
        const char* what;
        bool disappear;
        int pictures, answers;
        size_t buttons;
    };
    std::vector<CommonSpriteMaster> catalogue;
    for (int i = 0; i < MemoryPictures::kPoolSize; ++i) catalogue.push_back(Picture(std::to_string(i), std::to_string(i)));
    MemoryPictures::Pictures category;
    for (const CommonSpriteMaster& p : catalogue) category.push_back(&p);
    const Case cases[]{{"disappear, four among three", true, 4, 3, 3},
                       {"appear, four", false, 4, 0, 4},
                       {"disappear, eight among three", true, 8, 3, 3},
                       {"disappear, eight among four: two never shown are left", true, 8, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryPicturesTaskMaster row(kPicturesWork, 1, 1, 1, c.disappear, c.pictures, c.answers);
        for (int k = 0; k < 20; ++k) {
            const MemoryPictures::TaskPictures task = MemoryPictures::Draw(row, category);
            const auto& full = c.disappear ? task.source : task.dest;
            const auto& less = c.disappear ? task.dest : task.source;
            ASSERT_EQ(static_cast<int>(full.size()), c.pictures);
            ASSERT_EQ(static_cast<int>(less.size()), c.pictures - 1);
            EXPECT_EQ(std::set<const CommonSpriteMaster*>(full.begin(), full.end()).size(), full.size());
            const CommonSpriteMaster* target = full.at(static_cast<size_t>(task.correctSpriteIndex));
            EXPECT_EQ(std::count(less.begin(), less.end(), target), 0);
            for (const CommonSpriteMaster* p : less) EXPECT_EQ(std::count(full.begin(), full.end(), p), 1);
            ASSERT_EQ(task.answers.size(), c.buttons);
            ASSERT_EQ(task.answers.at(static_cast<size_t>(task.correctButtonIndex)), target);
            EXPECT_EQ(std::set<const CommonSpriteMaster*>(task.answers.begin(), task.answers.end()).size(), task.answers.size());
            if (c.disappear) {
                // The wrong buttons are pictures the child never saw.
                for (const CommonSpriteMaster* a : task.answers)
                    if (a != target) {
                        EXPECT_EQ(std::count(full.begin(), full.end(), a), 0);
                    }
            } else {
                EXPECT_EQ(task.answers, task.dest) << "the buttons in the order of the answer-phase set";
            }
        }
    }
    // Nine pictures would serve a set of four and two wrong buttons, but the draw takes ten.
    const MemoryPicturesTaskMaster small(kPicturesWork, 1, 1, 1, true, 4, 3);
    const MemoryPictures::Pictures nine(category.begin(), category.begin() + 9);
    EXPECT_NE(Thrown([&] { MemoryPictures::Draw(small, nine); }).find("the task draws 10"), std::string::npos);
}

TEST(MemoryChangeContent, EveryShippedTaskRowPassesItsLoadCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow sprite(std::string(kSpriteWork) + "_1");
    WorkRowTables spriteTables(sprite.Row());
    const auto& spriteRows = spriteTables.Get<WorkMemorySprite1Master>("tasks").All();
    EXPECT_EQ(spriteRows.size(), 50u);
    for (const WorkMemorySprite1Master& row : spriteRows) EXPECT_NO_THROW(Sprite::Validate(row, CommonSpriteMasterTable::All(), "tasks"));

    TestSupport::ShippedWorkRow pictures(std::string(kPicturesWork) + "_1");
    WorkRowTables picturesTables(pictures.Row());
    const auto& pictureRows = picturesTables.Get<MemoryPicturesTaskMaster>("tasks").All();
    EXPECT_EQ(pictureRows.size(), 50u);
    for (const MemoryPicturesTaskMaster& row : pictureRows) EXPECT_NO_THROW(MemoryPictures::Validate(row, "tasks", 10));
    // Every task the missions play has its row.
    for (int mission = 1; mission <= 10; ++mission)
        for (int task = 1; task <= 5; ++task) EXPECT_NE(MemoryPictures::FindRow(pictureRows, kPicturesWork, mission, task), nullptr);
}

// --- the screens ----------------------------------------------------------------------------------------------

struct Screen {
    const char* work;
    const char* memoryButton;
    const char* curtain;
    const char* question;  // the part that shows once the curtain has risen
};
const Screen kScreens[]{{kSpriteWork, "MemoryButton", "Curtain", "Choices"},
                        {kPicturesWork, "MemoryPhase/MemoryButton", "CurtainBase/Curtain", "AnswerPhase"}};

// The second tap comes while the first one's memory voice loads (a real voice takes its time): taps
// stay blocked from the first tap until the question shows, and the curtain drops once.
TEST(MemoryChangeScreen, ASecondTapOnTheMemoryButtonDropsTheCurtainOnce) {
    Platform::Log::SetEcho(false);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.work);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        player.HearSound();
        ASSERT_TRUE(player.Open(WorkId(screen.work), MissionNumber(1))) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        Platform::Node* curtain = task->Find(screen.curtain);
        Platform::Node* question = task->Find(screen.question);
        ASSERT_TRUE(curtain && question);
        Platform::UITestInput::Tap(task->Find(screen.memoryButton));
        player.Step(1);
        ASSERT_TRUE(TapBlocker::IsBlock()) << "the first tap's block";
        Platform::UITestInput::Tap(task->Find(screen.memoryButton));
        // A drop starts where the curtain shows, or where a shown curtain jumps back up at once (its
        // own moves take a second).
        int drops = 0;
        bool shown = false;
        float y = 0.0f;
        int freeAt = -1;
        // Long enough for a second curtain after the first.
        for (int frame = 0; frame < 900; ++frame) {
            player.Step();
            if (!question->ActiveSelf() && !TapBlocker::IsBlock() && freeAt < 0) freeAt = frame;
            const float now = curtain->LocalPosition().y;
            if (curtain->ActiveSelf() && (!shown || now - y > 2.0f)) ++drops;
            shown = curtain->ActiveSelf();
            y = now;
        }
        EXPECT_EQ(freeAt, -1) << "taps free before the question";
        EXPECT_EQ(drops, 1);
        EXPECT_TRUE(question->ActiveSelf());
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
    Platform::Log::SetEcho(true);
}

// After the right pick the memorised set drops in from above to the left of the changed set, which
// stays where it was, and the buttons stay in view: the two sets side by side, the changed picture hopping.
TEST(MemoryChangeScreen, TheRightPickBringsTheMemorisedSetBesideTheChangedOne) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kPicturesWork), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    Platform::Node* source = task->Find("SourcePictures");
    Platform::Node* dest = task->Find("DestPictures");
    Platform::Node* answerPhase = task->Find("AnswerPhase");
    ASSERT_TRUE(player.WaitUntil([&] { return !TapBlocker::IsBlock(); }, 600, "the play-in"));
    Platform::UITestInput::Tap(task->Find("MemoryPhase/MemoryButton"));
    ASSERT_TRUE(player.WaitUntil([&] { return answerPhase->ActiveSelf() && !TapBlocker::IsBlock(); }, 3000, "the question"));
    const glm::vec3 destAt = dest->LocalPosition();
    Platform::Node* right = MemoryChangeFinders::PicturesButton(task, true);
    ASSERT_NE(right, nullptr);
    Platform::UITestInput::Tap(right);
    player.Step(20);
    ASSERT_TRUE(source->ActiveSelf());
    EXPECT_GT(source->LocalPosition().y, 1.375f + 1.0f) << "it comes from above";
    EXPECT_FLOAT_EQ(source->LocalPosition().x, -4.25f);
    player.Step(70);
    const glm::vec3 landed = source->LocalPosition();
    EXPECT_NEAR(landed.x, -4.25f, 1e-4);
    EXPECT_NEAR(landed.y, 1.375f, 1e-4);
    EXPECT_NEAR(landed.z, 0.0f, 1e-4);
    EXPECT_TRUE(answerPhase->ActiveSelf()) << "the buttons stay";
    EXPECT_TRUE(dest->ActiveSelf());
    EXPECT_EQ(dest->LocalPosition(), destAt) << "the changed set stays where it stood";
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait while the answer shows";
    EXPECT_TRUE(player.Failure().empty()) << player.Failure();
    Platform::Log::SetEcho(true);
}

// A tap on the picture while it is remembered pops its name; the hidden choices have no label to stop.
TEST(MemoryChangeScreen, ATapOnThePictureBeingRememberedPopsItsName) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kSpriteWork), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    Platform::Node* label = task->Find("Correct/Label");
    ASSERT_TRUE(label && task->Find("Choices"));
    ASSERT_FALSE(task->Find("Choices")->ActiveInHierarchy()) << "the choices hidden while remembering";
    ASSERT_TRUE(player.WaitUntil([&] { return !TapBlocker::IsBlock(); }, 600, "the play-in"));
    Platform::UITestInput::Tap(task->Find("Correct/Picture"));
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_NO_THROW(player.Step());
        largest = std::max(largest, label->LocalScale().x);
    }
    EXPECT_TRUE(player.Failure().empty()) << player.Failure();
    EXPECT_GT(largest, 0.5f) << "the name label popped";
    Platform::Log::SetEcho(true);
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// What the child sees before the memory button, under the curtain, once the question is asked and after
// the right pick, in the last mission.
TEST(MemoryChangeShot, BothScreensBeforeAndAfterTheChange) {
    Platform::Log::SetEcho(false);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.work);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(screen.work), MissionNumber(10))) << player.Failure();
        player.Step(90);
        Shoot(*window, std::string(screen.work) + "_remember");
        const std::string remember = WorkPlayerSupport::HeaderTitleText();
        Platform::Node* task = player.TaskRoot();
        Platform::Node* question = task->Find(screen.question);
        Platform::UITestInput::Tap(task->Find(screen.memoryButton));
        Platform::Node* curtain = task->Find(screen.curtain);
        ASSERT_TRUE(player.WaitUntil([&] { return curtain->ActiveSelf() && std::abs(curtain->LocalPosition().y) < 0.01f; }, 3000, "the curtain down"));
        Shoot(*window, std::string(screen.work) + "_curtain");
        ASSERT_TRUE(player.WaitUntil([&] { return question->ActiveSelf() && !TapBlocker::IsBlock(); }, 3000, "the question"));
        player.Step(60);
        Shoot(*window, std::string(screen.work) + "_question");
        EXPECT_NE(WorkPlayerSupport::HeaderTitleText(), remember) << "the question's title";
        // The right pick: the picture back, or the memorised set beside the changed one.
        Platform::Node* right = screen.work == kSpriteWork ? MemoryChangeFinders::SpriteChoice(task, true) : MemoryChangeFinders::PicturesButton(task, true);
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        player.Step(150);
        Shoot(*window, std::string(screen.work) + "_answered");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
