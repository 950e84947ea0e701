// The which-hiragana-name work on its shipped template: the pictures it hands the name-to-picture core
// by task number, the right picture's name against the asked kana, the rows refused at load and the
// shipped rows and missions.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/WhichHiragana/WhichHiraganaController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using WhichHiragana::WhichHiraganaController;

// A table with the single task id 1, so a test chooses the kana of the row itself.
std::shared_ptr<const WhichHiraganaController::Table> OneTask(std::string hiraganas) {
    return std::make_shared<const WhichHiraganaController::Table>(std::vector<WorkCharacterLevel2Master>{WorkCharacterLevel2Master(1, std::move(hiraganas))});
}

struct Board : KanaCoreBoard {
    // May be called again on the same board, and each call places a new work. The task number
    // changes from call to call while the row stays the one with task id 1.
    WhichHiraganaController* Setup(const std::string& hiraganas, int taskNumber) {
        auto* work = Place<WhichHiraganaController>("Work/WhichHiragana");
        work->SetMasterTable(OneTask(hiraganas));
        Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(host.get(), WorkId("which_hiragana"), MissionNumber(1), 1, taskNumber, false,
                                                                      taskNumber == 1))));
        return work;
    }
    TestSupport::ShippedWorkRow shipped{"which_hiragana_1"};
};

TEST(WhichHiragana, EvenTasksShowOneWrongPictureMoreAndNoWrongOneSharesGroupFirstKanaOrNameWithTheRightOne) {
    Board board;
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        auto* work = board.Setup("かきくけこ", taskNumber);
        const auto* core = work->m_coreController.Get();
        // The counts are read from the shipped row, so the test follows the data. Tasks 2 and 4
        // use the even entry, tasks 1, 3 and 5 the odd one.
        const int wrong = board.shipped.Row().Int(taskNumber % 2 == 0 ? "wrong_pictures_even_task" : "wrong_pictures_odd_task");
        // The one more is the right picture, which stands in the same list as the wrong ones.
        ASSERT_EQ(core->Pictures().size(), static_cast<size_t>(wrong + 1)) << "task " << taskNumber;
        const CommonSpriteMaster* correct = core->Correct();
        ASSERT_NE(correct, nullptr);
        const std::string kana = correct->FirstCharacter();
        // Searching the row as plain bytes is enough, since in UTF-8 one whole kana cannot match
        // across the border of two others.
        EXPECT_NE(std::string("かきくけこ").find(kana), std::string::npos) << correct->Name();
        int right = 0;
        for (const CommonSpriteMaster* picture : core->Pictures()) {
            // Compared by address, so a different entry that had the same name would go on to the
            // checks below and fail there.
            if (picture == correct) {
                ++right;
                continue;
            }
            EXPECT_NE(picture->CommonSpriteGroupId(), correct->CommonSpriteGroupId()) << picture->Name();
            EXPECT_NE(picture->FirstCharacter(), kana) << picture->Name();
            EXPECT_NE(picture->Name(), correct->Name());
        }
        EXPECT_EQ(right, 1);
        EXPECT_NE(board.task->Find("Core/Name"), nullptr);
    }
}

TEST(WhichHiragana, AKanaThatBeginsNoNameFindsANameHoldingItAndTheTasksOfAMissionAskDifferentKana) {
    Board board;
    // ん begins no picture's name of the catalogue, and many hold it.
    for (int draw = 0; draw < 4; ++draw) {
        // The right picture may differ from draw to draw, so the rule is tried several times.
        auto* work = board.Setup("ん", 1);
        const CommonSpriteMaster* correct = work->m_coreController->Correct();
        EXPECT_NE(correct->Name().find("ん"), std::string::npos) << correct->Name();
        for (const CommonSpriteMaster* picture : work->m_coreController->Pictures()) {
            if (picture == correct) continue;
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the name begins with ん. A wrong picture may still hold it further on.
            EXPECT_NE(picture->Name().rfind("ん", 0), 0u) << "a wrong picture needs only another first kana";
        }
    }
    // Every kana of this row begins a name, so the right picture's first kana is the asked one.
    std::set<std::string> asked;
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber)
        asked.insert(board.Setup("かきくけこ", taskNumber)->m_coreController->Correct()->FirstCharacter());
    // Five tasks draw from five kana, so a single repeat would leave four in the set.
    EXPECT_EQ(asked.size(), 5u) << "no kana asked twice in five tasks";
}

TEST(WhichHiragana, ARowWithAKanaNoPictureCanShowIsRefusedAtLoadNamingItsTask) {
    struct Case { std::string hiraganas; const char* message; };
    // In わをん the message names を, so わ and ん pass: ん begins no name, but being held in one is
    // enough. In あア one bad kana refuses the row although the other is fine.
    for (const Case& c : {Case{"", "the given task table task 1: no hiragana"},
                          Case{"わをん", "the given task table task 1: no picture's name begins with or holds を"},
                          Case{"あア", "the given task table task 1: ア is no plain hiragana"},
                          Case{"あいうえお", nullptr}}) {
        try {
            WhichHiraganaController::Validate(*OneTask(c.hiraganas), "the given task table");
            // Reached only when the row was accepted, which is wrong for a case with a message.
            if (c.message) ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            if (!c.message) ADD_FAILURE() << e.what();
            else EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(WhichHiraganaContent, TheMissionsPlayOnlyRowsWhoseEveryKanaHasAPictureAndAMissionsTasksDrawFiveKana) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("which_hiragana_1");
    const std::string path = shipped.Row().TablePath("tasks");
    const auto rows = WorkCharacterLevel2Master::LoadTableObject(path);
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("which_hiragana", rows->All());
    // Collected over all tasks of a mission, as a kana must not come twice within one. Rows あい and
    // いう would give three kana, not four.
    std::map<int, std::set<std::string>> kanaPerMission;
    std::vector<WorkCharacterLevel2Master> played;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != "which_hiragana") continue;
        const WorkCharacterLevel2Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId());
        // Ends the test here, because the row is used through this pointer just below.
        ASSERT_NE(row, nullptr);
        // Only rows that a mission plays are checked for pictures. A row in the table that no
        // mission names may hold a kana without one.
        played.push_back(*row);
        for (const std::string& kana : Sorvel::StringExtensionMethods::SplitByOneCharacter(row->Hiraganas()))
            kanaPerMission[mission.MissionNumber()].insert(kana);
    }
    EXPECT_NO_THROW(WhichHiraganaController::Validate(WhichHiraganaController::Table(std::move(played)), path));
    // A mission has five tasks, as checked above, and each asks one kana, so fewer than five
    // different kana would force a repeat.
    for (const auto& [mission, kana] : kanaPerMission) EXPECT_GE(kana.size(), 5u) << "mission " << mission << " would ask a kana twice";
}

}  // namespace
}  // namespace MyProject
