// The number and weekday works that are rows of the kanji cores: each row's kind runs the core on its
// template with the task row of the row's own table (the asked kanji or reading is the task's), and
// the core sets the kind's title.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore27/KanjiCore27Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore27::KanjiCore27Controller;
using Kanji::KanjiCore::KanjiCore30::KanjiCore30Controller;

// Eight rows with two tasks each make sixteen runs, each on its own row and board so that nothing
// carries over. The expected values come straight from the task table, independently of what the
// core reports.
TEST(KanjiCoreWorkRows, EachRowRunsItsKindsCoreOnTheTaskRowOfItsOwnTable) {
    for (const char* id : {"kanji_day_of_week_11_1", "kanji_day_of_week_12_1", "kanji_day_of_week_13_1", "kanji_day_of_week_16_1",
                           "kanji_number_11_1", "kanji_number_12_1", "kanji_number_13_1", "kanji_number_14_1"}) {
        for (int taskId : {2, 9}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            TestSupport::ShippedWorkRow row(id);
            KanaCoreTest::KanaCoreBoard board;
            // The path is taken from the row itself, so a row bound to the wrong table would show
            // up as a mismatch between its core and its kind.
            const auto tasks = WorkKanjiMissionMaster::LoadTableObject(row.Row().TablePath("tasks"));
            const WorkKanjiMissionMaster* task = nullptr;
            // The pointer refers into the loaded table, so tasks has to stay alive for as long as
            // task is used.
            for (const auto& r : tasks->All())
                if (r.TaskId() == taskId) task = &r;
            ASSERT_NE(task, nullptr);

            // Placed as a plain Component because the controller class differs from row to row;
            // the work interface is then looked up on the same node.
            Platform::Component* placed = board.Place<Platform::Component>(row.Row().Kind().templatePath);
            auto* work = placed->GetNode()->GetComponent<IWorkMixPatternBase>();
            board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
            const WorkTitle title = WorkKindTitle::Of(row.Row().Kind().name);
            // Compared after the awaited setup, since it is during setup that the core sets the
            // title.
            EXPECT_EQ(board.host->title.text, title.text);
            // The controller actually on the template picks the check. A template with neither
            // choice core is taken to be a writing work, whose asked character is read from its
            // canvas.
            if (auto* core30 = placed->GetNode()->GetComponent<KanjiCore30Controller>()) {
                EXPECT_EQ(core30->Round().Answer(), task->Kanjis().front()) << "the circle hides the task's kanji";
            } else if (auto* core27 = placed->GetNode()->GetComponent<KanjiCore27Controller>()) {
                // Derives the reading as the round should: split the task's first word into
                // pieces, take the piece of the task's first kanji, and use its ruby, or an empty
                // string if it has none.
                EXPECT_EQ(core27->Round().Answer(), KanjiWordMaze::CheckedPiece(KanjiWordMaze::CheckedWord(task->KanjiWords().front(), ""), task->Kanjis().front(), "").Ruby().value_or(""))
                    << "the red kanji's reading in the task's word";
            } else {
                EXPECT_EQ(DrawCharacterWorks::AskedCharacter(placed->GetNode()), task->Kanjis().front()) << "the canvas asks the task's kanji";
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
