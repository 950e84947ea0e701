// The taps of the sentence choice and pairing screens played in their host: a wrong tap is one miss
// and changes no text, the right one strips the red marks from every sentence at once and takes no
// other tap until the next task.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Pick/SentencePickFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Plays the first task of each listed work through a WorkPlayer, with the tap targets supplied by
// that work's AnswerFinder, and judges the screen by snapshots of its text. ShownTexts keeps the
// raw strings with their colour tags, so comparing two snapshots also catches a mark that came or
// went, and AnyMarked searches such a snapshot for an opening tag. The wrong taps have to come
// before the right one, since the right one strips the marks and blocks taps for the rest of the
// task.
std::vector<std::string> ShownTexts(Platform::Node* task) {
    std::vector<std::string> texts;
    for (Platform::TextMesh* text : task->GetComponentsInChildren<Platform::TextMesh>())
        if (text->GetNode()->ActiveInHierarchy()) texts.push_back(text->text());
    return texts;
}

bool AnyMarked(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        if (text.find("<color") != std::string::npos) return true;
    return false;
}

TEST(SentencePickTap, AWrongTapIsOneMissAndTheRightOneEndsTheTaskWithTheMarksGone) {
    struct Case {
        const char* workId;
        WorkPlayerSupport::AnswerFinder finder;
    };
    const std::vector<Case> cases = {
        {"sentence_subject_5", SentencePickFinders::OnePictureSentence()},
        {"sentence_subject_6", SentencePickFinders::TwoPictureSentence()},
        {"sentence_adjective_15", SentencePickFinders::AdjectivePairs()},
        {"sentence_verb_5", SentencePickFinders::VerbPairs()},
        {"sentence_how_to_count_2", SentencePickFinders::OnePictureSentence()},
        {"sentence_how_to_count_5", SentencePickFinders::TwoPictureSentence()},
        {"sentence_onomatopoeia_5", SentencePickFinders::TwoPictureSentence()},
        {"sentence_time_9", SentencePickFinders::TimeSentences()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        // A failed ASSERT leaves the whole test and not just this pass, so the works after it in
        // the list go unplayed; the trace names the one that stopped.
        ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(1))) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const std::vector<std::string> before = ShownTexts(task);
        ASSERT_TRUE(AnyMarked(before)) << "the asked words are red before the answer";

        Platform::UITestInput::Tap(c.finder.wrong(task));
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 30, "the wrong tap counted")) << player.Failure();
        // The next tap is sent once the blocker is off again; sent earlier it could be dropped,
        // and the second miss would never be counted.
        ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 120, "taps free after the miss")) << player.Failure();
        EXPECT_EQ(ShownTexts(task), before) << "a wrong tap changes no text";
        Platform::UITestInput::Tap(c.finder.wrong(task));
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 2; }, 30, "the same wrong tap counted again")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 120, "taps free after the second miss")) << player.Failure();

        // Both targets are fetched while the marks are still shown, so the later taps go to the
        // nodes of the unanswered screen.
        Platform::Node* right = c.finder.right(task);
        Platform::Node* wrong = c.finder.wrong(task);
        Platform::UITestInput::Tap(right);
        ASSERT_TRUE(player.WaitUntil([] { return TapBlocker::IsBlock(); }, 30, "the right tap taken")) << player.Failure();
        player.Step(2);
        EXPECT_FALSE(AnyMarked(ShownTexts(task))) << "the right tap strips the marks of every sentence";
        // Taps on either target during the reading are not taken.
        Platform::UITestInput::Tap(wrong);
        // The steps leave time for a tap that was accepted after all to show up in the miss count
        // or the task number before they are checked.
        player.Step(5);
        Platform::UITestInput::Tap(right);
        player.Step(5);
        EXPECT_EQ(player.MissCount(), 2);
        EXPECT_EQ(player.CurrentTaskNumber(), 1);
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 200000, "the next task")) << player.Failure();
        // Checked again after the task change, so a miss counted late would be seen too.
        EXPECT_EQ(player.MissCount(), 2);
    }
}

}  // namespace
}  // namespace MyProject
