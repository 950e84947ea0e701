// The same-picture pattern works: the load check of their task rows, and both screens on their shipped
// templates and rows: the board holds the drawn number of copies among other pictures of one thing, and
// the title names the thing, in its form for several copies when there are.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectPattern/PatternWorkTest.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern2/SelectPattern2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern3/SelectPattern3Controller.h"

namespace MyProject::SelectPattern {
namespace {

using PatternWorkTest::SetUpTask;

TEST(SelectPatternRows, ARowIsRefusedWhenItsCountsOrGroupsCannotMakeABoard) {
    const Needs tap = SelectPattern2::SelectPattern2Controller::Needs();
    const Needs drag = SelectPattern3::SelectPattern3Controller::Needs();
    const int group = PatternSpriteGroupMasterTable::All().front().PatternSpriteGroupId();
    const int shown = static_cast<int>(Candidates(group, tap.leaves).size());
    struct Case {
        const char* what;
        Needs needs;
        WorkSelectPattern1Master row;
        const char* refusal;  // nullptr: taken
    };
    const std::vector<Case> cases{
        {"a tap board", tap, {4, {1, 2}, {5}, {group}}, nullptr},
        {"right counts above the fewest pictures", tap, {4, {1, 4}, {3, 5}, {group}}, "right counts 1 to 4 do not fit 3 pictures"},
        {"right counts that fit the fewest", tap, {4, {1, 3}, {3, 5}, {group}}, nullptr},
        {"no right count where the work reads them", tap, {4, {}, {3}, {group}}, "no count of right pictures"},
        {"no right count where the work does not read them", drag, {4, {}, {3}, {group}}, nullptr},
        {"no picture count", drag, {4, {}, {}, {group}}, "no picture count"},
        {"no picture", drag, {4, {}, {0}, {group}}, "a count of 0 pictures"},
        {"no group", drag, {4, {}, {3}, {}}, "no picture group"},
        {"a group the table lacks", drag, {4, {}, {3}, {group, 999}}, "no picture group 999"},
        {"a group with too few pictures", {tap.leaves, shown + 1, true}, {4, {1}, {3}, {group}}, "has "},
    };
    PatternWorkTest::ExpectRefusals(cases, &Check);
}

TEST(SelectPatternRows, ThePlainPictureOfAGroupIsLeftOutAndTheRestKeepTableOrder) {
    for (const PatternSpriteGroupMaster& group : PatternSpriteGroupMasterTable::All()) {
        const auto all = Candidates(group.PatternSpriteGroupId(), {});
        const auto shown = Candidates(group.PatternSpriteGroupId(), {.plain = true});
        size_t plain = 0;
        for (const PatternSpriteMaster* p : all) plain += p->IsPlain();
        EXPECT_EQ(shown.size(), all.size() - plain) << group.Name();
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i - 1]->PatternSpriteId(), shown[i]->PatternSpriteId());
        for (const PatternSpriteMaster* p : shown) EXPECT_FALSE(p->IsPlain());
    }
}

// The group whose name the title shows.
const PatternSpriteGroupMaster* Named(const std::string& title) {
    for (const PatternSpriteGroupMaster& group : PatternSpriteGroupMasterTable::All())
        if (title.find(group.Name() + "を") != std::string::npos) return &group;
    return nullptr;
}

TEST(SelectPatternScreen, TheTapBoardHoldsTheDrawnCopiesOfOneThingAndTheTitleSaysAllWhenThereAreSeveral) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_2");
    // Task 1: one right picture of three; task 26: three of six.
    for (const int taskId : {1, 26}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern2::SelectPattern2Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const auto& rows = work->m_coreController->SpriteMasters();
        const size_t copies = work->m_coreController->ToFind().size();
        EXPECT_EQ(copies, taskId == 1 ? 1u : 3u);
        EXPECT_EQ(rows.size(), taskId == 1 ? 3u : 6u);
        const PatternSpriteGroupMaster* group = Named(b.host.title.text);
        ASSERT_NE(group, nullptr) << b.host.title.text;
        std::set<const ILoadableSprite*> distinct(rows.begin(), rows.end());
        EXPECT_EQ(distinct.size(), rows.size() - copies + 1) << "the others stand once each";
        for (const ILoadableSprite* row : rows) {
            const auto* picture = dynamic_cast<const PatternSpriteMaster*>(row);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GroupId(), group->PatternSpriteGroupId()) << "one thing on the board";
            EXPECT_FALSE(picture->IsPlain());
        }
        const WorkTitle expected = shipped.Title({NameValue(*group)}, copies > 1 ? "many" : "one");
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
        EXPECT_EQ(b.host.title.text.find("すべて") != std::string::npos, copies > 1);
    }
}

TEST(SelectPatternScreen, TheDragRowHoldsTheSamplesCardOnceAmongOtherPicturesOfTheThing) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_3");
    AdditionCoreTest::Board b;
    // Task 46: four cards.
    auto* work = SetUpTask<SelectPattern3::SelectPattern3Controller>(b, shipped, 46);
    ASSERT_NE(work, nullptr);
    const auto& rows = work->m_coreController->SpriteMasters();
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::set<const ILoadableSprite*>(rows.begin(), rows.end()).size(), 4u) << "no card twice";
    const PatternSpriteGroupMaster* group = Named(b.host.title.text);
    ASSERT_NE(group, nullptr) << b.host.title.text;
    const WorkTitle expected = shipped.Title({NameValue(*group)});
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
}

}  // namespace
}  // namespace MyProject::SelectPattern
