// The position works that hand their task to a shared core, on their shipped rows: every task of the
// position table traced beside its model under the row's title, and two different place kanji of a task
// joined to their readings on the kanji connect core.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPositionBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition4/KanjiPosition4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTraceSample/KanjiTraceSampleController.h"

namespace MyProject {
namespace {

using Kanji::KanjiPosition::KanjiPosition4::KanjiPosition4Controller;
using Kanji::KanjiTraceSample::KanjiTraceSampleController;
// Checks two works that leave their task to a shared core. Each task id gets a new board, and
// after setup the tests read the host's title and answers or the core's panels; nothing is tapped
// or traced. The refusal test keeps the setup task in its own hands instead of calling Setup,
// because it has to finish the task first and then take the exception from its result.
template <class TWork>
using Board = KanjiPositionTest::KanjiPositionBoard<TWork>;

// The row's title has no animal to fill in, hence the empty list given to Title. The empty answer
// list shows that setup alone judges nothing.
TEST(KanjiPosition1, EveryTaskOfThePositionTableIsTracedBesideItsModelUnderTheRowsTitle) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiTraceSampleController> board("kanji_position_1_1", "Work/Common/KanjiTraceSample/KanjiTraceSample");
        board.Setup(taskId);
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
        EXPECT_TRUE(board.host->answers.empty());
    }
}

TEST(KanjiPosition4, TwoDifferentPlaceKanjiOfTheTaskAreJoinedToTheirReadingsUnderTheConnectCoresTitle) {
    for (int taskId = 1; taskId <= 7; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiPosition4Controller> board("kanji_position_4_1", "Work/KanjiPosition4");
        const auto* work = board.Setup(taskId);
        const auto& kanjis = board.TaskRow(taskId).Kanjis();
        // Sets drop duplicates, so two panels with the same kanji would leave one word and stop
        // the test below.
        std::set<std::string> words, readings;
        for (const auto* panel : work->m_connectCore->LeftPanels()) words.insert(panel->Text());
        for (const auto& panel : work->m_connectCore->m_rightPanels) readings.insert(panel->Text());
        ASSERT_EQ(words.size(), 2u) << "two different kanji";
        for (const std::string& word : words) {
            EXPECT_NE(std::find(kanjis.begin(), kanjis.end(), word), kanjis.end()) << word << " is a kanji of the task";
            // Looks only for the presence of the reading, since the right side need not be in the
            // order of the left.
            EXPECT_EQ(readings.count(KanjiWordMasterTable::FindByKanjiWord(word)->HiraganaWord()), 1u) << word << "'s reading is on the right";
        }
        // The expected title comes from the connect core's kind and not from the row.
        const WorkTitle title = WorkKindTitle::Of("KanjiConnectCore", "Reading");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiPosition4, ATaskOfOneKanjiIsRefusedNamingIt) {
    // Task 8 asks about the middle of three: one kanji, no pair to join.
    Board<KanjiPosition4Controller> board("kanji_position_4_1", "Work/KanjiPosition4");
    // Holds the premise: with a second kanji in task 8 there would be a pair, and nothing to
    // refuse.
    ASSERT_EQ(board.TaskRow(8).Kanjis().size(), 1u);
    auto* work = board.template Place<KanjiPosition4Controller>("Work/KanjiPosition4");
    auto setup = work->SetupAsync(board.shipped.Attach(board.SetupData(8)));
    ASSERT_TRUE(board.Finish(setup));
    try {
        // A refused setup throws here, so the next line is reached only if the task was taken.
        setup.GetResult();
        ADD_FAILURE() << "taken";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 8"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
