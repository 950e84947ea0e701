/*
 * Checks the switch for an automatic run: when it is on, which items it plays, which button tags
 * it enables and how it cuts waits short. The setting lives with the current Platform::Engine, so
 * a test builds an engine first, calls Set if the run should be on, and then asks the static
 * functions. Set is accepted once per engine, which is why the table-driven tests build a new
 * engine for each case. The last test covers a separate installation check that is switched off at
 * compile time.
 */
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/System/AgingTest/NewInstallationChecker.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

// Has no behaviour; it only gives the wait functions a component to take as their owner.
class Owner final : public Platform::Component {};

// An item with its own row's flag and its badges.
struct Item final : ICanAging, IIsNewOrUpdate {
    bool canAging = true, isNew = false, isUpdate = false;
    bool CanAging() const override { return canAging; }
    bool IsNew() const override { return isNew; }
    bool IsUpdate() const override { return isUpdate; }
};

// Item has virtual functions and so is no aggregate; it cannot be filled from a braced list, and
// the fields are set one by one.
Item MakeItem(bool canAging, bool isNew, bool isUpdate) {
    Item item;
    item.canAging = canAging;
    item.isNew = isNew;
    item.isUpdate = isUpdate;
    return item;
}

TEST(WorkAgingTest, IsOffInAnEngineThatNeverSetItAndRunsNoAction) {
    Platform::Engine engine;
    EXPECT_FALSE(WorkAgingTest::IsEnable());
    EXPECT_FALSE(WorkAgingTest::CanAging(MakeItem(true, true, true))) << "an item the row allows is still not played";
    int runs = 0;
    // The std::function types are spelled out to choose the overload: a lambda returning a task
    // would also convert to std::function<void()>.
    WorkAgingTest::RunIfEnable(nullptr, std::function<void()>([&] { ++runs; }));
    WorkAgingTest::RunIfEnable(nullptr, std::function<Platform::Task<>()>([&]() -> Platform::Task<> {
        ++runs;
        co_return;
    }));
    // While off, Start must add no entry at all, not even one set to false.
    WorkAgingTest::Start(WorkAgingTest::WORK_TAG, true, false);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Sorvel::UIAgingButton::IsEnableTable().empty()) << "off, no tag is switched on";
}

TEST(WorkAgingTest, IsSetOnceAndGoesWithItsEngine) {
    {
        Platform::Engine engine;
        WorkAgingTest::Set({WorkAgingSceneType::NEW, 7, 0.5});
        EXPECT_TRUE(WorkAgingTest::IsEnable());
        EXPECT_EQ(WorkAgingTest::Current().seed, 7u);
        // A second Set on the same engine throws before it touches the stored values, so the type
        // is still NEW afterwards.
        EXPECT_THROW(WorkAgingTest::Set({WorkAgingSceneType::ALL, 8, 1}), Platform::InvalidOperationException);
        EXPECT_EQ(WorkAgingTest::Current().type, WorkAgingSceneType::NEW) << "the refused second setting changed nothing";
        int runs = 0;
        WorkAgingTest::RunIfEnable(nullptr, std::function<void()>([&] { ++runs; }));
        EXPECT_EQ(runs, 1);
    }
    // The first engine died at the closing brace and nothing reset the setting by hand, so the off
    // state can only come from the change of engine.
    Platform::Engine next;
    EXPECT_FALSE(WorkAgingTest::IsEnable()) << "the next engine starts off";
}

// The run plays an item when its row allows it and it is of the run's kind.
TEST(WorkAgingTest, CanAgingReadsTheItemsOwnFlagAndTheRunsKind) {
    struct Case {
        WorkAgingSceneType type;
        bool canAging, isNew, isUpdate;
        bool expected;
    };
    // The row's flag comes first: with it false, even an item with both badges is refused in an
    // ALL run. With it true, ALL needs no badge, while NEW and UPDATE each need their own; an item
    // with only the update badge is refused in a NEW run.
    const Case cases[] = {
        {WorkAgingSceneType::ALL, true, false, false, true},
        {WorkAgingSceneType::ALL, false, true, true, false},
        {WorkAgingSceneType::NEW, true, true, false, true},
        {WorkAgingSceneType::NEW, true, false, true, false},
        {WorkAgingSceneType::NEW, false, true, false, false},
        {WorkAgingSceneType::UPDATE, true, false, true, true},
        {WorkAgingSceneType::UPDATE, true, true, false, false},
    };
    for (const Case& c : cases) {
        Platform::Engine engine;
        WorkAgingTest::Set({c.type, 1, 1});
        EXPECT_EQ(WorkAgingTest::CanAging(MakeItem(c.canAging, c.isNew, c.isUpdate)), c.expected)
            << "type " << static_cast<int>(c.type) << " row " << c.canAging << " new " << c.isNew << " update " << c.isUpdate;
    }
}

TEST(WorkAgingTest, StartSwitchesOnOneTagAndStopSwitchesAllOff) {
    Platform::Engine engine;
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1});
    WorkAgingTest::StartWork(false, false);
    WorkAgingTest::StartAchievement();
    // Starting a second tag switches the first one off but keeps its entry, since at() would throw
    // for a key that is gone. The table is held by reference, so the lookup after Stop sees the
    // change without fetching it again.
    const std::map<std::string, bool>& table = Sorvel::UIAgingButton::IsEnableTable();
    EXPECT_FALSE(table.at("WORK"));
    EXPECT_TRUE(table.at("ACHIEVEMENT"));
    WorkAgingTest::Stop();
    EXPECT_FALSE(table.at("ACHIEVEMENT"));
}

// The consumers that shorten a wait for the run keep the child's wait without it.
TEST(WorkAgingTest, WaitsShortenedForTheRunKeepTheChildsLengthWithoutIt) {
    struct Case {
        const char* name;
        std::function<Platform::Task<>(const Platform::Component*)> start;
        int childFrames;  // about the wait at 60 frames a second
    };
    // The first length is computed from DELAY_SECONDS and follows a change of that constant; the
    // other two are fixed at 60 and 90 frames, which is 1 and 1.5 seconds.
    const Case cases[] = {
        {"WorkMixConst::DelayCorrectSeconds", [](const Platform::Component* c) { return WorkMixConst::DelayCorrectSeconds(c); },
         static_cast<int>(WorkMixConst::DELAY_SECONDS * 60)},
        {"DelayAnswerAsync right", [](const Platform::Component* c) { return ComprehensionTestWorkUtils::DelayAnswerAsync(c, true); }, 60},
        {"DelayAnswerAsync wrong", [](const Platform::Component* c) { return ComprehensionTestWorkUtils::DelayAnswerAsync(c, false); }, 90},
    };
    for (const Case& c : cases) {
        for (const bool isAging : {false, true}) {
            Platform::Engine engine;
            if (isAging) WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1});
            Platform::Node* node = Platform::Node::Create("Owner");
            Platform::Task<> wait = c.start(node->AddComponent<Owner>());
            if (isAging) {
                // Checked before any engine step, so under the run the wait must already be over
                // when the function returns.
                EXPECT_TRUE(wait.IsCompleted()) << c.name << ": the run does not wait";
                continue;
            }
            // The wait has to end inside a window around its nominal length: for 60 frames it is
            // still pending after 54 and must be done within 20 more, so by 74. The slack absorbs
            // a few frames of rounding at either end.
            engine.Step(c.childFrames - 6);
            EXPECT_FALSE(wait.IsCompleted()) << c.name << ": the child waits";
            EXPECT_TRUE(engine.RunUntil([&] { return wait.IsCompleted(); }, 20)) << c.name;
        }
    }
}

TEST(NewInstallationChecker, CompletesAtOnce) {
    Platform::Engine engine;
    // Evaluated by the compiler: turning the check on breaks the build here, because the
    // expectations below hold for the switched-off form, which finishes without an engine step and
    // takes a null owner.
    static_assert(!NewInstallationChecker::IsEnable);
    Platform::Task<> check = NewInstallationChecker::CheckAsync(nullptr);
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_NO_THROW(check.GetResult());
}

}  // namespace
}  // namespace MyProject
