// The box-counting work: the pair draw, the load check of its rows, and the screen on its shipped
// template and row (add and remove, the limits, reaching the target, the numbering left to right).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Master/Generated/Scripts/Runtime/WorkNumberBasicNumber3Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/Basic6Datas.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/Common/BasicNumberRows.h"

namespace MyProject {
namespace {

using BasicNumber3::Basic6Datas;
using BasicNumber3::BasicNumber3Controller;

// The used pairs live in static state of Basic6Datas, so they outlast a single draw and this test
// clears them itself before counting. Of the four combinations of 2, 3 with 3, 4, the pair 3-3 is
// not allowed, which leaves three.
TEST(Basic6Datas, NoPairRepeatsUntilAllAllowedAreUsedAndARowAllowingNoneFails) {
    Platform::Engine engine;
    EXPECT_EQ(Basic6Datas::Datas().size(), 90u);
    const std::vector<int> starts{2, 3}, targets{3, 4};
    Basic6Datas::ClearIf(true);
    // A set drops duplicates, so a pair drawn twice would leave fewer than three entries and fail
    // the comparison below.
    std::set<std::pair<int, int>> drawn;
    for (int k = 0; k < 3; ++k) {
        const Basic6Datas::Data d = Basic6Datas::Get(starts, targets);
        EXPECT_NE(d.StartCount, d.TargetCount);
        drawn.insert({d.StartCount, d.TargetCount});
    }
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{{2, 3}, {2, 4}, {3, 4}})) << "the three allowed pairs, once each";
    // The fourth draw finds no unused pair left. The used list is emptied and then takes the new
    // pair, so its size is 1 and not 4.
    Basic6Datas::Get(starts, targets);
    EXPECT_EQ(Basic6Datas::UsedDatas().size(), 1u) << "all used: forgotten, then drawn again";
    // With false the list must stay as it is; with true it must end up empty.
    Basic6Datas::ClearIf(false);
    EXPECT_EQ(Basic6Datas::UsedDatas().size(), 1u);
    Basic6Datas::ClearIf(true);
    EXPECT_TRUE(Basic6Datas::UsedDatas().empty());

    // The only combination is 5-5, which is never allowed, so forgetting the used pairs cannot
    // yield one either and the draw has to give up.
    const std::vector<int> same{5};
    EXPECT_THROW(Basic6Datas::Get(same, same), Platform::InvalidOperationException) << "one reset, then a named error, never a loop";
}

// Check gets the table name for its message, the rows, the most the box holds and the number of
// voices. Each bad row is tried on its own, so one failure cannot hide another.
TEST(BasicNumberRows, ARowThatCannotBePlayedFailsTheLoadNamingIt) {
    struct Case {
        std::vector<int> starts, targets;
        const char* why;
    };
    const std::vector<Case> cases{
        {{}, {3}, "no start"}, {{2}, {}, "no target"}, {{0, 2}, {3}, "a start of 0"}, {{2}, {11}, "a target above what the box holds"},
        {{4}, {4}, "only the start itself as target"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A playable row stands first, so the error must point at the second one: index 1, counted
        // from 0, with task id 7. A message that named the first row or mixed up index and id
        // would not match.
        const std::vector<WorkNumberBasicNumber3Master> rows{WorkNumberBasicNumber3Master(1, {1, 2}, {3}), WorkNumberBasicNumber3Master(7, c.starts, c.targets)};
        // The exception is caught by hand because its text matters as well as its type. Reaching
        // the line after Check means that the bad row got through.
        try {
            BasicNumberRows::Check("Master/t", rows, 10, 10);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 7)"), std::string::npos) << e.what();
        }
    }
    // Here 9 fits the box limit of 10 but not the 8 voices, so the voice count has to be checked
    // apart from the box limit.
    EXPECT_THROW(BasicNumberRows::Check("Master/t", {WorkNumberBasicNumber3Master(1, {1}, {9})}, 10, 8), MasterDataException) << "no voice for 9";
    // Both ends of the range, 1 and 10, are accepted. Starts and targets may share values as long
    // as each start has another target: 1 can go to 10 and 10 to 1.
    EXPECT_NO_THROW(BasicNumberRows::Check("Master/t", {WorkNumberBasicNumber3Master(1, {1, 10}, {1, 10})}, 10, 10));
}

TEST(BasicNumberRows, TheShippedTaskRowsPassTheirCheckAndEveryMissionTaskHasARow) {
    KanaCoreTest::KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("basic_number_3");
    const WorkMixPatternSetupData data = shipped.Attach(board.SetupData(1));
    const auto& rows = data.Tables().Get<WorkNumberBasicNumber3Master>("tasks").All();
    // The voice limit comes from the length of the row's own target_voices list, so a target added
    // without its voice fails here.
    EXPECT_NO_THROW(BasicNumberRows::Check(shipped.Row().TablePath("tasks"), rows, 10, static_cast<int>(shipped.Row().Strings("target_voices").size())));
    // The row check looks only at rows that exist. This loop finds a task id from 1 to 50 that has
    // no row at all.
    for (int task = 1; task <= 50; ++task)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [task](const WorkNumberBasicNumber3Master& r) { return r.TaskId() == task; })) << task;
}

// Fixture that opens the screen on its shipped template and reads and taps it through its nodes,
// as a player would.
struct Box : KanaCoreTest::KanaCoreBoard {
    // The row is loaded first because it holds the template path. Setup is awaited, so the start
    // and target counts can be read as soon as this returns.
    BasicNumber3Controller* Open(int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>("basic_number_3");
        auto* box = Place<BasicNumber3Controller>(shipped->Row().Kind().templatePath);
        Await(box->SetupAsync(shipped->Attach(SetupData(taskId))));
        return box;
    }
    // Reads the numeral on the screen, not the controller's count, so a test can compare the two.
    std::string Counter() const { return task->Find("Count/Numeral")->GetComponent<Platform::TextBase>()->text(); }
    void Tap(const char* button) { TapNode(task->Find(button)); }
    // Held as a member so that the row lives on after Open returns, until the next Open replaces
    // it.
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(BasicNumber3, RemoveTakesTheObjectAddedLastAndTheLimitsOnlyRefuse) {
    Box board;
    // Mission 9 starts at 1-5 and asks 6-10, so emptying the box never reaches the target.
    auto* box = board.Open(41);
    ASSERT_LT(box->CurrentCount(), box->TargetCount());
    const int start = box->CurrentCount();
    ASSERT_EQ(static_cast<int>(box->Sprites()->List().size()), start);
    // A Ref turns false once its node is destroyed, so it can still be tested after the removal,
    // when a plain pointer would dangle.
    const Platform::Ref<Platform::Node> last(box->Sprites()->List().back()->GetNode());
    const Platform::Ref<Platform::Node> first(box->Sprites()->List().front()->GetNode());
    board.Tap("Remove");
    // The frames let the removal finish before the Ref is tested.
    board.engine.Step(2);
    EXPECT_FALSE(last) << "the object added last goes";
    EXPECT_EQ(box->CurrentCount(), start - 1);
    EXPECT_EQ(board.Counter(), std::to_string(start - 1));
    // Counts from 1 because one object is already gone: with a start of 4, three more taps empty
    // the box.
    for (int k = 1; k < start; ++k) board.Tap("Remove");
    EXPECT_EQ(box->CurrentCount(), 0);
    EXPECT_TRUE(box->Sprites()->List().empty());
    board.Tap("Remove");
    EXPECT_EQ(box->CurrentCount(), 0) << "nothing to take at 0";
    EXPECT_EQ(board.Counter(), "0");

    // Mission 8 starts at 6-10 and asks 1-5: filling the box to its limit never reaches the target.
    box = board.Open(36);
    // The loop below only counts upwards, so starting above the target means it cannot meet the
    // target and end the task. From 7, three taps reach 10 and the next one must change nothing.
    ASSERT_GT(box->CurrentCount(), box->TargetCount());
    while (box->CurrentCount() < 10) board.Tap("Add");
    board.Tap("Add");
    EXPECT_EQ(box->CurrentCount(), 10) << "the box holds ten at most";
    EXPECT_EQ(box->Sprites()->List().size(), 10u);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(BasicNumber3, ObjectsAddedInOneFrameAppearApartInsideTheBox) {
    // The search gives up after its draws, so a crowded box may still get a close pair: a fixed seed keeps
    // the draws the same on every run.
    Sorvel::RandomUtils::InitState(1);
    Box board;
    // Setup is not run here; the test needs only the template with its box and sprites, and adds
    // the objects itself.
    auto* box = board.Place<BasicNumber3Controller>(TestSupport::ShippedWorkRow("basic_number_3").Row().Kind().templatePath);
    BasicNumber3::PhysicsSprites* sprites = box->Sprites();
    sprites->Initialize();
    // All eight come from one call and no frame is stepped afterwards, so the positions read below
    // are those the objects were given, before any movement.
    sprites->Add(8, BasicNumber3::Padding{});
    const Platform::Bounds inside = board.task->Find("Box")->GetComponent<Platform::SpriteRenderer>()->bounds();
    const auto& list = sprites->List();
    ASSERT_EQ(list.size(), 8u);
    int close = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const glm::vec3 a = list[i]->GetNode()->Position();
        // The object's depth is replaced by that of the box centre, so only x and y decide whether
        // it lies inside.
        EXPECT_TRUE(inside.Contains({a.x, a.y, inside.center.z})) << "object " << i;
        // Starting j after i compares each pair once, 28 pairs for eight objects. Each comparison
        // adds 1 when the two centres are closer than 1.125 in the plane, depth left out.
        for (size_t j = i + 1; j < list.size(); ++j) close += glm::distance(glm::vec2(a), glm::vec2(list[j]->GetNode()->Position())) < 1.125f;
    }
    EXPECT_EQ(close, 0) << "a spot another object of the same frame holds is taken";
}

TEST(BasicNumber3, TheTargetBlocksTapsAndTheObjectsAreNumberedLeftToRightBeforeTheAnswer) {
    Box board;
    auto* box = board.Open(1);
    const int target = box->TargetCount();
    // The row may start on either side of the target, so the button is chosen by comparison: from
    // 2 to 5 Add is tapped three times, from 5 to 2 Remove.
    const char* towards = box->CurrentCount() < target ? "Add" : "Remove";
    while (box->CurrentCount() != target) board.Tap(towards);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "blocked from the moment the target is reached";
    // Add would move the count off the target whichever button led there, so an unchanged count
    // shows that the tap was ignored.
    board.Tap("Add");
    EXPECT_EQ(box->CurrentCount(), target) << "the count cannot pass the target";
    board.engine.Step(120);
    EXPECT_TRUE(box->SpriteNumbers()->Numbers().empty()) << "the objects settle for three seconds first";
    // Must hold before the labels and the first answer are read, because neither is there until
    // the settling is over.
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    const auto& labels = box->SpriteNumbers()->Numbers();
    ASSERT_EQ(static_cast<int>(labels.size()), target);
    // Pairs sort by their first member, so sorting puts the labels in order of x. Labels at -2,
    // 0.5 and 3 must then read "1", "2" and "3", whatever order the list had.
    std::vector<std::pair<float, std::string>> byX;
    for (auto* label : labels) byX.push_back({label->GetNode()->Position().x, label->NumberEffect()->Text()->text()});
    std::sort(byX.begin(), byX.end());
    for (int i = 0; i < target; ++i) EXPECT_EQ(byX[static_cast<size_t>(i)].second, std::to_string(i + 1)) << "left to right";
    EXPECT_TRUE(board.host->answers.front());
    // The block set on reaching the target must also end, or the player could not go on after the
    // answer.
    EXPECT_TRUE(board.UntilFree());
}

}  // namespace
}  // namespace MyProject
