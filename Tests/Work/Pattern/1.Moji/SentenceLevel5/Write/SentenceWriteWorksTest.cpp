// The handwriting fill sentence works on their shipped row and template: the title names the two
// characters in the order its voices say them, and in either order; the write form names none. Played
// headless: a wrong writing is one more try without a miss, the right one pops into the sentence.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Write/SentenceWriteFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

struct Board : KanaCoreBoard {
    ~Board() { DestroyScene(); }
    void Open(const char* patternId, int taskId) {
        row = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        auto* work = Place<SentenceWrite::SentenceWriteController>("Work/SentenceWrite");
        ASSERT_NE(work, nullptr);
        Await(work->SetupAsync(row->Attach(SetupData(taskId))));
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

std::string Voice(const std::string& kana) { return VoiceUtils::GetVoiceFileName(kana).value_or(""); }

TEST(SentenceWriteWorks, TheTitleNamesTheRightAndTheWrongCharacterInEitherOrderAsItsVoicesDo) {
    int rightFirst = 0;
    const int tasks = 40;
    for (int i = 0; i < tasks; ++i) {
        Board board;
        board.Open("sentence_particle_9_1", 1 + i % 50);
        const std::string asked = DrawCharacterWorks::AskedCharacter(board.task);
        const std::vector<std::string> choices = SentenceWriteWorks::TitleChoices(board.host->title.text);
        ASSERT_EQ(choices.size(), 2u) << board.host->title.text;
        ASSERT_NE(choices[0], choices[1]);
        ASSERT_TRUE(choices[0] == asked || choices[1] == asked) << asked << " is not offered";
        rightFirst += choices[0] == asked;
        const std::vector<std::string>& voices = board.host->title.voiceFileNames;
        ASSERT_EQ(voices.size(), 5u);
        EXPECT_EQ(voices[1], Voice(choices[0]));
        EXPECT_EQ(voices[3], Voice(choices[1]));
        EXPECT_EQ(board.row->Title({{"first", choices[0], Voice(choices[0])}, {"second", choices[1], Voice(choices[1])}}, "choose").voices, voices);
    }
    EXPECT_GT(rightFirst, tasks / 5) << "the right character stands first about half of the time";
    EXPECT_LT(rightFirst, tasks - tasks / 5);
}

TEST(SentenceWriteWorks, TheWriteFormTitleNamesNoCharacter) {
    Board board;
    board.Open("sentence_verb_7_1", 1);
    EXPECT_EQ(board.host->title.text, board.row->Title({}, "write").text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.row->Title({}, "write").voices);
    EXPECT_TRUE(SentenceWriteWorks::TitleChoices(board.host->title.text).empty());
}

// The work player's writings hold for every task the shipped rows can draw: the asked kana's writing is
// taken as right against the canvas's candidates, and the finder's wrong writing for no writing of it.
TEST(SentenceWriteWorks, EveryTaskHasARightWritingAndAWrongOneTheRecogniserTellsFromEveryWritingOfTheAskedKana) {
    int checked = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (row.Kind().name != "SentenceWrite") continue;
        const TestSupport::ShippedWorkRow shipped(row.Id());
        WorkMixPatternSetupData data(nullptr, WorkId(row.Id()), MissionNumber(1), 1, 1, false, true);
        data = shipped.Attach(data);
        const SentenceWrite::Source& source = SentenceWrite::FindSource(row.String("source"));
        std::set<int> ids;
        for (const WorkTaskPatternMaster& task : data.Tables().Get<WorkTaskPatternMaster>("tasks")) ids.insert(task.PatternIds().begin(), task.PatternIds().end());
        for (int id : ids) {
            for (int order = 0; order < (source.ShownLayout() == SentenceWrite::Layout::Two ? 2 : 1); ++order) {
                const SentenceWrite::WriteTask task = source.Build(data.Tables(), id, {order});
                SCOPED_TRACE(row.Id() + " pattern " + std::to_string(id) + " asks " + task.correctCharacter);
                std::vector<std::string> candidates{task.correctCharacter}, others;
                if (!task.wrongCharacter.empty()) candidates.push_back(task.wrongCharacter);
                if (!task.wrongCharacter.empty() && DrawCharacterWorks::PlainKana(task.wrongCharacter) != DrawCharacterWorks::PlainKana(task.correctCharacter))
                    others.push_back(task.wrongCharacter);
                EXPECT_EQ(DrawCharacterWorks::Judge(task.correctCharacter, candidates, task.correctCharacter), HandwritingRecognitionResultType::SUCCESS);
                EXPECT_FALSE(DrawCharacterWorks::NoWritingOf(task.correctCharacter, candidates, others).empty());
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

const Platform::TextMesh* Shown(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    return node && node->ActiveInHierarchy() ? node->GetComponent<Platform::TextMesh>() : nullptr;
}

TEST(SentenceWriteWorks, AWrongWritingIsOneMoreTryAndTheRightOneFillsTheCircleBeforeTheTaskEnds) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"sentence_particle_9", "sentence_verb_7"}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Correct"), nullptr);
        const std::string hidden = Shown(task, "OnePicture/Sentence/Hidden")->text();

        // The other character of the title, or a shape far from the asked one where there is none.
        ASSERT_TRUE(SentenceWriteWorks::Finder().answer(player, task, false));
        ASSERT_TRUE(player.WaitUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000, "the wrong writing was taken")) << player.Failure();
        EXPECT_EQ(player.CurrentTaskNumber(), 1);
        ASSERT_NE(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Hidden")->text(), hidden);

        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, DrawCharacterWorks::AskedCharacter(task)));
        ASSERT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 || Shown(task, "OnePicture/Sentence/Correct"); }, 2000,
                                     "the writing was not taken"))
            << player.Failure();
        EXPECT_EQ(player.CurrentTaskNumber(), 1) << "the sentence is read before the task ends";
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 200000, "task 2 did not come"))
            << player.Failure();
        EXPECT_EQ(player.MissCount(), 0);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
