// The write-the-pair work played headless: a hiragana of the row other than the answer is one more
// try, the answer ends the task after the question mark has given way to it.
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana5/SelectPairHiragana5Controller.h"

namespace MyProject {
namespace {

TEST(SelectPairHiragana5Writing, AnotherHiraganaOfTheRowIsRefusedAndTheAnswerShowsBeforeTheTaskEnds) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("select_pair_hiragana_5"), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    auto* work = task->GetComponent<SelectPairHiragana5::SelectPairHiragana5Controller>();
    ASSERT_NE(work, nullptr);
    auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
    ASSERT_EQ(DrawCharacterWorks::AskedCharacter(task), work->Answer());

    // A neighbour of the row is a rival in the recognition, so it is not taken for the answer.
    std::string rival;
    for (const std::string& kana : work->Candidates())
        if (kana != work->Answer()) rival = kana;
    ASSERT_TRUE(DrawCharacterWorks::Write(player, task, rival));
    ASSERT_TRUE(player.WaitUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000, rival + " was not refused")) << player.Failure();
    EXPECT_EQ(player.CurrentTaskNumber(), 1);
    EXPECT_TRUE(work->m_questionText->GetNode()->ActiveSelf());

    ASSERT_TRUE(DrawCharacterWorks::Write(player, task, work->Answer()));
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 || !work->m_questionText->GetNode()->ActiveSelf(); }, 2000,
                                 "the answer was not taken"))
        << player.Failure();
    EXPECT_EQ(player.CurrentTaskNumber(), 1) << "the question mark goes before the task ends";
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
        << player.Failure();
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
