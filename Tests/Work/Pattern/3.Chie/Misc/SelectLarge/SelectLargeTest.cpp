// The largest-or-smallest work: which sizes the panels show (the asked one always among them), which rows
// the load refuses, the shipped rows and titles, and the screen as a child plays it (a wrong size one
// miss with its word spoken, the asked size ends the task).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Master/Generated/Scripts/Runtime/WorkSelectLarge2Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Scripts/SelectLarge2/SelectLarge2Controller.h"

namespace {

using namespace MyProject;
using Controller = SelectLarge2::SelectLarge2Controller;
// Exercises the controller in three steps: its static rules are called directly with hand-made
// rows, the shipped rows then go through the same load check, and last a work player opens two
// missions and taps the panels. The rule tests need no screen, so a case is just sizes, a panel
// count and the expected result. In the screen test the order matters: the task must be ready and
// the panels at full size before the wrong one is tapped, and the tap block must clear before the
// right one is. The frame count here is a ceiling for each wait, not a delay.
constexpr int kTaskFrames = 200000;
constexpr ChieSizeType S = ChieSizeType::SMALL, M = ChieSizeType::MIDDLE, L = ChieSizeType::LARGE;
// One scale per size, found by the size's number: the refusals further down report a list of two
// as lacking size 2 and a zero at index 1 as size 1.
const std::vector<float> kScales{0.5f, 0.8f, 1.2f};

TEST(SelectLargeRules, ThePanelsShowRowSizesInAnyOrderAndAlwaysTheAskedOne) {
    Platform::Engine engine;
    struct Case {
        const char* what;
        std::vector<ChieSizeType> sizes;
        bool isLarge;
        int panels;
    };
    // The last case leaves the least freedom: one S and three M on two panels can only give S and
    // M, in either order, so the asked size must turn up at place 0 and at place 1.
    const Case cases[]{
        {"all three on three panels", {S, M, L}, true, 3},
        {"two of three, the large one asked", {S, M, L}, true, 2},
        {"two of three, the small one asked", {L, M, S}, false, 2},
        {"two of four with a repeat", {M, M, M, S}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::vector<ChieSizeType>> seen;
        // The draw is random, so one result proves little. With even chances on three panels, a
        // place left without the asked size through 200 draws is practically impossible, and the
        // check on places can be exact.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<ChieSizeType> shown = Controller::ShownSizes(c.sizes, c.isLarge, c.panels);
            ASSERT_EQ(static_cast<int>(shown.size()), c.panels);
            // Exactly one, not at least one: a second panel of the asked size would give the child
            // two right answers.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), Controller::AskedSize(c.isLarge)), 1);
            for (ChieSizeType size : shown) {
                // A size may be shown no more often than the row lists it. From S, M, L a draw of
                // M, M fails with 1 against 2, while a row with three M may show M up to three
                // times.
                EXPECT_GE(std::count(c.sizes.begin(), c.sizes.end(), size), std::count(shown.begin(), shown.end(), size));
            }
            seen.insert(shown);
        }
        // The asked panel moves: it is not always at one place.
        std::set<size_t> places;
        // The place is the distance from the first panel to the asked size. Repeated arrangements
        // were already merged in the set, so each distinct one is looked at once.
        for (const auto& shown : seen) places.insert(static_cast<size_t>(std::find(shown.begin(), shown.end(), Controller::AskedSize(c.isLarge)) - shown.begin()));
        EXPECT_EQ(places.size(), static_cast<size_t>(c.panels));
    }
}

TEST(SelectLargeRules, TheLoadRefusesARowThatCouldShowNoRightPanelOrFillNotEveryPanel) {
    Platform::Engine engine;
    struct Case {
        YesNoRandomType isLarge;
        std::vector<ChieSizeType> sizes;
        int panels;
        std::vector<float> scales;
        const char* message;
    };
    // A random row can ask for either end, so it needs both a small and a large size: S, L is
    // taken, while S, M is refused for the missing large one. A fixed row needs only the size it
    // asks for, as S, M with NO shows. Faults of a row name its task; faults of the screen, a
    // panel count of 0 or a missing scale, name only the table.
    const Case cases[]{
        {YesNoRandomType::YES, {S, M, L}, 3, kScales, ""},
        {YesNoRandomType::RANDOM, {S, L}, 2, kScales, ""},
        {YesNoRandomType::NO, {S, M}, 2, kScales, ""},
        {YesNoRandomType::YES, {S, L}, 3, kScales, "test_tasks task 9: 2 sizes for 3 panels"},
        {YesNoRandomType::YES, {S, M, static_cast<ChieSizeType>(7)}, 3, kScales, "test_tasks task 9: size 7"},
        {static_cast<YesNoRandomType>(5), {S, M, L}, 3, kScales, "test_tasks task 9: answer type 5"},
        {YesNoRandomType::YES, {S, M, M}, 3, kScales, "test_tasks task 9: asks for the large one without a large size"},
        {YesNoRandomType::NO, {L, M}, 2, kScales, "test_tasks task 9: asks for the small one without a small size"},
        {YesNoRandomType::RANDOM, {S, M}, 2, kScales, "test_tasks task 9: asks for the large one without a large size"},
        {YesNoRandomType::YES, {S, M, L}, 0, kScales, "test_tasks: a screen of 0 panels"},
        {YesNoRandomType::YES, {S, M, L}, 3, {0.5f, 0.8f}, "test_tasks: no positive scale for size 2"},
        {YesNoRandomType::YES, {S, M, L}, 3, {0.5f, 0.0f, 1.0f}, "test_tasks: no positive scale for size 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The row gets task id 9, which is the number the expected messages carry.
        const std::vector<WorkSelectLarge2Master> rows{WorkSelectLarge2Master(9, c.isLarge, c.sizes)};
        // An empty message marks a row that must be taken, and it must be handled here: searching
        // for an empty text succeeds in any message.
        if (!*c.message) {
            EXPECT_NO_THROW(Controller::Check("test_tasks", rows, c.panels, c.scales));
            continue;
        }
        // Caught by hand because the wording matters as well as the type. An exception of another
        // type is not caught here and fails the test.
        try {
            Controller::Check("test_tasks", rows, c.panels, c.scales);
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SelectLargeContent, EveryShippedTaskPassesTheLoadCheckAndEveryTitleIsSpokenAsItReads) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped("select_large_2");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkSelectLarge2Master>("tasks");
    // Built bare, without its template, so the panel count and the scales checked against the
    // shipped rows are the ones a new controller starts with.
    const Controller screen;
    EXPECT_NO_THROW(Controller::Check(shipped.Row().TablePath("tasks"), tasks.All(), screen.m_spritePanelCount, screen.m_scales));
    std::set<int> taskIds;
    for (const WorkSelectLarge2Master& task : tasks.All()) taskIds.insert(task.TaskId());
    // Each id from 1 to 50 is looked up by itself, so a gap is reported with its number. Ids above
    // 50 would pass as well.
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;
    EXPECT_FALSE(Controller::Candidates(false).empty());
    for (const char* titleCase : {"most_large", "most_small", "large", "small"}) {
        const WorkTitle title = shipped.Title({}, titleCase);
        std::string heard;
        // The voices are joined in playing order before the comparison, so a title spoken in
        // several pieces is still compared as one sentence.
        for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
        EXPECT_EQ(heard, TestSupport::ShownAsHeard(title.text)) << titleCase;
    }
    for (ChieSizeType size : {S, M, L}) {
        const ChieSizeMaster* master = ChieSizeMasterTable::GetMaster(size);
        EXPECT_EQ(TestSupport::HeardVoice(master->VoiceFileName()), master->Name());
    }
}

// The panel must have a child named Label, since the result of the lookup is used at once. A label
// without a text component gives an empty string, which matches none of the size words.
std::string LabelOf(Platform::Node* panel) {
    const auto* text = panel->Find("Label")->GetComponent<Platform::TextBase>();
    return text ? text->text() : std::string();
}

// Panels switched off are left out, so the count is what the child can see. Without a Panels node
// the list is empty and the caller's check of three fails.
std::vector<Platform::Node*> Panels(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    Platform::Node* row = task->Find("Panels");
    for (int i = 0; row && i < row->ChildCount(); ++i)
        if (row->GetChild(i)->ActiveSelf()) out.push_back(row->GetChild(i));
    return out;
}

// The three frames let the tap take effect first: a wait started at once could find no block yet
// and end before the answer had begun. A failed assertion leaves only this helper, and the calling
// test goes on.
void TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    player.Step(3);
    ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, kTaskFrames, "the answer")) << player.Failure();
}

TEST(SelectLargeScreen, TheTitleAsksTheRowsSizeAWrongSizeIsOneMissTheAskedOneEndsTheTask) {
    Platform::Log::SetEcho(false);
    struct Case {
        int mission;
        const char* titleCase;
        ChieSizeType right;
    };
    const std::string& small = ChieSizeMasterTable::GetMaster(S)->Name();
    const std::string& middle = ChieSizeMasterTable::GetMaster(M)->Name();
    const std::string& large = ChieSizeMasterTable::GetMaster(L)->Name();
    // Mission 1 asks for the large one, mission 2 for the small one.
    for (const Case c : {Case{1, "most_large", L}, Case{2, "most_small", S}}) {
        SCOPED_TRACE(c.mission);
        const std::string& rightWord = ChieSizeMasterTable::GetMaster(c.right)->Name();
        // A new player for each mission, so the misses of the first are not carried into the exact
        // count expected of the second.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_large_2"), MissionNumber(c.mission))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        EXPECT_EQ(WorkPlayerSupport::HeaderTitleText(), TestSupport::ShippedWorkRow("select_large_2").Title({}, c.titleCase).text);
        const std::vector<Platform::Node*> panels = Panels(task);
        ASSERT_EQ(panels.size(), 3u);
        std::multiset<std::string> labels;
        for (Platform::Node* panel : panels) labels.insert(LabelOf(panel));
        // A multiset ignores the order of the panels but keeps repeats, so two panels with the
        // same word cannot pass for three different ones.
        EXPECT_EQ(labels, (std::multiset<std::string>{large, small, middle}));
        // The larger the size word, the larger the picture.
        std::map<std::string, float> scaleOf;
        // The size of the picture sits on ScaleBase, not on the panel, whose own scale is still
        // growing while the task opens. That is why this can be read before the wait below.
        for (Platform::Node* panel : panels) scaleOf[LabelOf(panel)] = panel->Find("ScaleBase")->LocalScale().x;
        EXPECT_LT(scaleOf[small], scaleOf[middle]);
        EXPECT_LT(scaleOf[middle], scaleOf[large]);
        // The limit lies just under 1 so that float rounding at the end of the growth cannot keep
        // the wait from ending.
        ASSERT_TRUE(player.WaitUntil([&] {
            return std::all_of(panels.begin(), panels.end(), [](Platform::Node* p) { return p->LocalScale().x >= 0.999f; });
        }, kTaskFrames, "the panels")) << player.Failure();

        // The middle size is never the asked one, so it serves as the wrong answer in both
        // missions. Using the found panel directly relies on all three words being among the
        // labels, as compared above.
        Platform::Node* middlePanel = *std::find_if(panels.begin(), panels.end(), [&](Platform::Node* p) { return LabelOf(p) == middle; });
        Platform::Node* right = *std::find_if(panels.begin(), panels.end(), [&](Platform::Node* p) { return LabelOf(p) == rightWord; });
        TapAndSettle(player, middlePanel);
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, kTaskFrames, "the miss")) << player.Failure();
        EXPECT_EQ(player.TaskRoot(), task) << "a wrong size leaves the task open";
        // Tapped without settling, so that the checkmark is watched for from the start and not
        // only after the block has cleared.
        Platform::UITestInput::Tap(right);
        EXPECT_TRUE(player.WaitUntil([&] { return right->Find("Checkmark")->ActiveSelf(); }, kTaskFrames, "the checkmark")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, kTaskFrames, "the next task")) << player.Failure();
        // Still 1 once the second task is ready: the right tap added no miss, and moving on did
        // not reset the count.
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
