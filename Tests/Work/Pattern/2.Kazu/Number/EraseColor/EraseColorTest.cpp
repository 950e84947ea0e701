// The colour-erasing work: which colours are right (by the number they leave, so two equal groups are
// both right), its grids, the load check, and the screen on its shipped template and row: the colours
// of a task, a miss that leaves every block, and a right colour that erases its group and counts the
// rest. Frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/EraseColor/Master/Generated/Scripts/Runtime/WorkNumberEraseColor1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/EraseColor/Scripts/EraseColor1/EraseColor1Controller.h"

namespace MyProject {
namespace {

using EraseColor::EraseColor1::EraseColor1Controller;
using C = CommonSpriteColorType;

TEST(EraseColorJudge, AColourIsRightWhenItLeavesTheAskedNumber) {
    struct Case {
        std::array<int, 3> counts;
        int asked;
        std::array<bool, 3> right;
    };
    const std::vector<Case> cases{
        // Either group of 3 leaves 7.
        {{3, 3, 4}, 7, {true, true, false}},
        {{3, 3, 4}, 6, {false, false, true}},
        {{3, 2, 4}, 7, {false, true, false}},
        {{1, 5, 1}, 6, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counts[0]) + "," + std::to_string(c.counts[1]) + "," + std::to_string(c.counts[2]));
        const WorkNumberEraseColor1PatternMaster pattern(c.counts[0] + c.counts[1] + c.counts[2], c.counts[0], c.counts[1], c.counts[2], {0});
        for (int index = 0; index < 3; ++index) EXPECT_EQ(EraseColor1Controller::IsRight(pattern, index, c.asked), c.right[static_cast<size_t>(index)]) << index;
    }
}

TEST(EraseColorGrids, NineBlocksDrawTheTwoListedGridsTwiceAsOften) {
    std::map<std::pair<int, int>, int> nine;
    for (const auto& grid : EraseColor1Controller::GridsOf(9)) ++nine[{grid.column, grid.row}];
    EXPECT_EQ(nine, (std::map<std::pair<int, int>, int>{{{3, 4}, 2}, {{4, 3}, 2}, {{3, 3}, 1}}));
    for (int n = 6; n <= 15; ++n)
        for (const auto& grid : EraseColor1Controller::GridsOf(n)) EXPECT_GE(grid.column * grid.row, n) << n;
    EXPECT_TRUE(EraseColor1Controller::GridsOf(5).empty());
    EXPECT_TRUE(EraseColor1Controller::GridsOf(16).empty());
}

TEST(EraseColorRows, TheLoadCheckNamesTheRowItCannotServe) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto& readings = HowToCountTypeNumberMasterTable::All();
    const std::vector<WorkNumberEraseColor1PatternMaster> good{WorkNumberEraseColor1PatternMaster(10, 3, 3, 4, {0, 1, 2})};
    const std::vector<WorkNumberEraseColor1Master> tasks{WorkNumberEraseColor1Master(1, 10, {})};
    EXPECT_NO_THROW(EraseColor1Controller::Check("t", tasks, "p", good, readings));

    struct Case {
        std::vector<WorkNumberEraseColor1Master> tasks;
        std::vector<WorkNumberEraseColor1PatternMaster> patterns;
        bool noReadings;
        const char* message;
    };
    const std::vector<Case> cases{
        {{WorkNumberEraseColor1Master(4, 5, {})}, good, false, "t task 4: 5 blocks, no grid holds them"},
        {{WorkNumberEraseColor1Master(4, 16, {})}, good, false, "t task 4: 16 blocks, no grid holds them"},
        {{WorkNumberEraseColor1Master(4, 12, {})}, good, false, "t task 4: no pattern of 12 blocks in p"},
        {{WorkNumberEraseColor1Master(4, 10, {3})}, good, false, "t task 4: erases group 3"},
        {tasks, {WorkNumberEraseColor1PatternMaster(10, 3, 3, 3, {0})}, false, "p row 1: the colours do not add up to 10"},
        {tasks, {WorkNumberEraseColor1PatternMaster(10, 0, 5, 5, {0})}, false, "p row 1: a colour without blocks"},
        {tasks, {WorkNumberEraseColor1PatternMaster(9, 3, 3, 3, {0})}, false, "p row 1: three equal colours"},
        {tasks, {WorkNumberEraseColor1PatternMaster(10, 3, 3, 4, {})}, false, "p row 1: erases no group"},
        {tasks, good, true, "p row 1: 7 blocks left have no reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<HowToCountTypeNumberMaster> none;
        try {
            if (c.noReadings) EraseColor1Controller::Check("t", c.tasks, "p", c.patterns, none);
            else EraseColor1Controller::Check("t", c.tasks, "p", c.patterns, readings);
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(EraseColorRows, EveryShippedRowPassesAndEveryNumberLeftHasAVoicedReading) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped("erase_color_1");
    const auto tasks = WorkNumberEraseColor1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = WorkNumberEraseColor1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(EraseColor1Controller::Check("tasks", tasks->All(), "patterns", patterns->All(), HowToCountTypeNumberMasterTable::All()));
    std::set<int> ids;
    for (const auto& task : tasks->All()) ids.insert(task.TaskId());
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
    // 11 to 14 blocks left read with the counter too.
    for (int left = 11; left <= 14; ++left) {
        const HowToCountTypeNumberMaster* reading = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::KO, left);
        ASSERT_TRUE(reading) << left;
        EXPECT_FALSE(reading->VoiceFileName().empty()) << left;
    }
}

class EraseColorScreen : public AdditionCoreTest::CoreShot {
protected:
    EraseColor1Controller* Open(int mission, int taskNumber) {
        // One board a test: a later task's copy of the template stands beside the earlier.
        AdditionCoreTest::Board& b = board ? *board : MakeBoard();
        auto* screen = b.Make<EraseColor1Controller>("Work/Common/EraseColor/EraseColor1");
        row = std::make_unique<TestSupport::ShippedWorkRow>("erase_color_1");
        const int taskId = (mission - 1) * 5 + taskNumber;
        auto setup = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&b.host, WorkId("erase_color_1"), MissionNumber(mission), taskId, taskNumber, false, false)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    std::vector<Platform::Node*> Active(const char* parent, const std::string& name) {
        std::vector<Platform::Node*> out;
        Platform::Node* under = board->root->Find(parent);
        for (int k = 0; k < under->ChildCount(); ++k)
            if (under->GetChild(k)->ActiveSelf() && under->GetChild(k)->Name() == name) out.push_back(under->GetChild(k));
        return out;
    }
    std::set<std::string> ButtonNames() {
        std::set<std::string> out;
        for (Platform::Node* button : Active("Buttons", "ButtonSource")) out.insert(button->GetComponent<ClickableCharacterText>()->Text()->text());
        return out;
    }
    static std::set<std::string> NamesOf(std::array<C, 3> colours) {
        std::set<std::string> out;
        for (C colour : colours) out.insert(CommonSpriteColorTypeExtensionMethods::GetName(colour));
        return out;
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

TEST_F(EraseColorScreen, TheColoursFollowTheRunningTaskIndex) {
    struct Case {
        int mission, task;
        std::array<C, 3> colours;
    };
    for (const Case& c : std::vector<Case>{{1, 1, {C::RED, C::GREEN, C::BLUE}}, {1, 2, {C::ORANGE, C::YELLOW_GREEN, C::AQUA}},
                                           {2, 5, {C::RED, C::GREEN, C::BLUE}}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " task " + std::to_string(c.task));
        Open(c.mission, c.task);
        EXPECT_EQ(ButtonNames(), NamesOf(c.colours));
    }
}

TEST_F(EraseColorScreen, AWrongColourLeavesEveryBlockAndTheRightOneErasesItsGroupThenCountsTheRest) {
    Open(1, 1);
    AdditionCoreTest::Board& b = *board;
    const std::vector<Platform::Node*> blocks = Active("Grid", "BlockSource");
    // Task 1 asks for 6 blocks in all.
    ASSERT_EQ(blocks.size(), 6u);
    std::map<std::string, std::vector<Platform::Node*>> byColour;
    // The square pictures are named after their colour ("block/red").
    for (Platform::Node* block : blocks) {
        const std::string& name = block->GetComponent<Platform::SpriteRenderer>()->sprite()->Name();
        byColour[name.substr(name.rfind('/') + 1)].push_back(block);
    }
    ASSERT_EQ(byColour.size(), 3u);

    // The asked number is in the title's "<n> こ".
    const std::string& shown = b.host.title.text;
    int asked = -1;
    for (int left = 1; left < 6; ++left)
        if (shown.find(std::to_string(left) + " こ") != std::string::npos) asked = left;
    ASSERT_GT(asked, 0) << shown;
    EXPECT_EQ(b.host.title.text, row->Title({{"count", std::to_string(asked), ""}}).text);

    // Each button's colour is named on it; its blocks are the squares of that colour.
    const std::map<C, std::string> pictures{{C::RED, "red"}, {C::GREEN, "green"}, {C::BLUE, "blue"}};
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    std::vector<Platform::Node*> erased;
    for (Platform::Node* button : Active("Buttons", "ButtonSource")) {
        const std::string name = button->GetComponent<ClickableCharacterText>()->Text()->text();
        for (const auto& [colour, picture] : pictures) {
            if (CommonSpriteColorTypeExtensionMethods::GetName(colour) != name) continue;
            const auto& group = byColour[picture];
            if (6 - static_cast<int>(group.size()) == asked && !right) {
                right = button;
                erased = group;
            } else if (6 - static_cast<int>(group.size()) != asked) {
                wrong = button;
            }
        }
    }
    ASSERT_TRUE(right && wrong);
    Write("EraseColor1_task.png");

    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "a miss, the task stays open";
    for (Platform::Node* block : blocks) EXPECT_FLOAT_EQ(block->LocalScale().x, 0.5f) << "no block goes on a wrong colour";

    b.Tap(right);
    b.Seconds(3.0f);
    Write("EraseColor1_erased.png");
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    std::set<std::string> counted;
    for (Platform::Node* block : blocks) {
        const bool gone = std::ranges::find(erased, block) != erased.end();
        EXPECT_EQ(block->LocalScale().x < 0.01f, gone) << block->GetComponent<Platform::SpriteRenderer>()->sprite()->Name();
        if (!gone) counted.insert(block->GetComponentInChildren<CorrectNumberEffect>(true)->Text()->text());
    }
    std::set<std::string> expected;
    for (int k = 1; k <= asked; ++k) expected.insert(std::to_string(k));
    EXPECT_EQ(counted, expected) << "the blocks left are counted 1 to " << asked;
}

}  // namespace
}  // namespace MyProject
