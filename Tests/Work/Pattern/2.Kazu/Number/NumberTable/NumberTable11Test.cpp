// The build screen played through the host: a press that changes nothing (minus at 0, plus at the
// row's end) does nothing, a wrong table stays open without a miss however long it stands, and only
// the last change of a burst is judged, a second after it, with the counts it left.
#include <array>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/FruitTableFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

constexpr int kFramesPerSecond = 60;

struct Build {
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    Platform::Node* task = nullptr;

    void Press(const std::string& key) {
        Platform::UITestInput::Tap(task->Find("Table/" + key));
        player.Step(3);
    }
    // Cells of row k that have popped in.
    int Coloured(int k) {
        Platform::Node* row = task->Find("Table/Row" + std::to_string(k));
        int count = 0;
        for (int i = 0; i < row->ChildCount(); ++i)
            if (row->GetChild(i)->Name() == "CellSource" && row->GetChild(i)->LocalScale().x > 0.5f) ++count;
        return count;
    }
};

TEST(NumberTable11, PressesThatChangeNothingDoNothingAndAWrongTableIsNoMiss) {
    Platform::Log::SetEcho(false);
    Build build;
    ASSERT_TRUE(build.player.Open(WorkId("number_table_11"), MissionNumber(1))) << build.player.Failure();
    build.task = build.player.TaskRoot();
    const int cells = FruitTableFinders::CellsShown(build.task, 0);
    ASSERT_GE(cells, 3);
    build.Press("Down0");
    build.player.Step(kFramesPerSecond);
    EXPECT_EQ(build.Coloured(0), 0);
    for (int k = 0; k < cells + 2; ++k) build.Press("Up0");
    build.player.Step(kFramesPerSecond * 3);
    EXPECT_EQ(build.Coloured(0), cells) << "plus at the row's end adds nothing";
    EXPECT_EQ(build.player.CurrentTaskNumber(), 1);
    EXPECT_EQ(build.player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

TEST(NumberTable11, OnlyTheLastChangeOfABurstIsJudgedASecondAfterIt) {
    Platform::Log::SetEcho(false);
    Build build;
    ASSERT_TRUE(build.player.Open(WorkId("number_table_11"), MissionNumber(1))) << build.player.Failure();
    build.task = build.player.TaskRoot();
    const std::array<int, 2> counts = FruitTableFinders::FieldCounts(build.task);
    ASSERT_LT(counts[0], FruitTableFinders::CellsShown(build.task, 0));
    // The table is right for three frames after the last plus of row 1, then one too many in row 0.
    for (int k = 0; k < counts[1]; ++k) build.Press("Up1");
    for (int k = 0; k < counts[0]; ++k) build.Press("Up0");
    build.Press("Up0");
    build.player.Step(kFramesPerSecond * 2);
    EXPECT_EQ(build.player.CurrentTaskNumber(), 1) << "a right table passed through in a burst was judged";
    EXPECT_EQ(build.player.MissCount(), 0);

    // Right again: nothing before the second is up, then the correct sequence and the next task.
    build.Press("Down0");
    build.player.Step(kFramesPerSecond * 3 / 4);
    EXPECT_EQ(build.Coloured(0), counts[0]);
    EXPECT_EQ(build.player.CurrentTaskNumber(), 1);
    EXPECT_TRUE(build.player.WaitUntil([&] { return build.player.IsTaskReady(2); }, TestSupport::kWorkerWaitFrames, "the second task"))
        << build.player.Failure();
    EXPECT_EQ(build.player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
