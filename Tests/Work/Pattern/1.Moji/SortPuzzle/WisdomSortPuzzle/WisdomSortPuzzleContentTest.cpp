// The shipped rows of the word sort puzzles: every task a work's missions play passes the screen's load
// check, draws from at least a mission's worth of words, and every voice it can say is spoken.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkWisdomSortPuzzle1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/MissionTaskIds.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleController.h"

namespace MyProject {
namespace {

using SortPuzzle::WisdomSortPuzzleController;

// The flag says where the work's words come from: it is handed to the load check and picks between
// the verb and the picture lookup when voices are collected.
struct Work { const char* workId; bool isVerb; };
constexpr Work kWorks[]{{"wisdom_sort_puzzle_1", false}, {"wisdom_sort_puzzle_2", true}};

// Loads one work's tables as it is constructed, so a test sets its root scope first. The members
// are initialised from top to bottom and each group uses the one above: the shipped row gives the
// paths, and the paths give the tables. Reordering them would read a member before it exists.
struct Content {
    explicit Content(const Work& work) : shipped(work.workId) {}
    TestSupport::ShippedWorkRow shipped;
    std::string tasksPath = shipped.Row().TablePath("tasks");
    std::string patternsPath = shipped.Row().TablePath("patterns");
    std::shared_ptr<MasterTableObject<WorkTaskPatternMaster>> tasks = WorkTaskPatternMaster::LoadTableObject(tasksPath);
    std::shared_ptr<MasterTableObject<WorkWisdomSortPuzzle1PatternMaster>> patterns = WorkWisdomSortPuzzle1PatternMaster::LoadTableObject(patternsPath);
    // The work's own rows: its missions' task ids.
    MasterTableObject<WorkTaskPatternMaster> Own(const char* workId) const {
        const std::set<int> ids = TestSupport::MissionTaskIds(workId);
        std::vector<WorkTaskPatternMaster> own;
        for (const WorkTaskPatternMaster& task : *tasks)
            if (ids.count(task.TaskId())) own.push_back(task);
        // This stays an expectation because a GoogleTest assertion returns without a value and
        // cannot stand in a function that returns a table. It also fails when an id has two rows,
        // and it has to run before the rows are moved out.
        EXPECT_EQ(own.size(), ids.size()) << workId << ": a played task without a row";
        return MasterTableObject<WorkTaskPatternMaster>(std::move(own));
    }
};

TEST(WisdomSortPuzzleContent, EveryPlayedTaskPassesTheLoadCheckAndDrawsFromAMissionOfWords) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const Work& work : kWorks) {
        const Content content(work);
        const MasterTableObject<WorkTaskPatternMaster> own = content.Own(work.workId);
        EXPECT_EQ(own.All().size(), 50u) << work.workId;
        // The check gets the work's own rows instead of the whole task table, so rows of tasks it
        // doesn't play cannot make it throw.
        EXPECT_NO_THROW(WisdomSortPuzzleController::CheckRows(own, content.tasksPath, *content.patterns, content.patternsPath, work.isVerb))
            << work.workId;
        for (const WorkTaskPatternMaster& task : own) {
            // Repeated ids in a task's list count once: a list of 1, 1, 2, 3, 4 has five entries
            // but only 4 distinct words, and fails.
            const std::set<int> distinct(task.PatternIds().begin(), task.PatternIds().end());
            // Five tasks of a mission draw from one list without a repeat.
            EXPECT_GE(distinct.size(), 5u) << work.workId << " task " << task.TaskId();
        }
    }
}

TEST(WisdomSortPuzzleContent, ThePictureWorksWordsAreNotVerbsAndTheVerbWorksAreNotPictures) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // The check of the other source refuses each work's rows: a row cannot pass in the wrong work.
    for (const Work& work : kWorks) {
        const Content content(work);
        // The flag is turned round, so the picture work is checked as verbs and the verb work as
        // pictures. Only a MasterDataException counts; another exception type fails the test.
        EXPECT_THROW(WisdomSortPuzzleController::CheckRows(content.Own(work.workId), content.tasksPath, *content.patterns, content.patternsPath, !work.isVerb),
                     MasterDataException)
            << work.workId;
    }
}

TEST(WisdomSortPuzzleContent, EveryWordCategoryAndTitleVoiceIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    VoiceTextTable::Reload();
    for (const Work& work : kWorks) {
        const Content content(work);
        // A set, since tasks share words and pictures share categories: each voice is looked up
        // once and a missing one is reported once per work.
        std::set<std::string> voices;
        for (const WorkTaskPatternMaster& task : content.Own(work.workId))
            for (int id : task.PatternIds()) {
                // A task holds only pattern ids, so the word has to be found in the patterns table
                // first. A missing pattern ends the test here, before its name is read.
                const WorkWisdomSortPuzzle1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(*content.patterns, id);
                ASSERT_NE(pattern, nullptr) << id;
                // A verb adds just its own voice. A picture adds two, its own and its category's,
                // and so must not be reached for verbs.
                if (work.isVerb) {
                    voices.insert(WisdomSortPuzzleController::FindVerb(pattern->Name())->VoiceFileName());
                    continue;
                }
                // The name alone does not settle the picture; the pattern's katakana flag goes
                // into the lookup with it.
                const CommonSpriteMaster* picture = WisdomSortPuzzleController::FindPicture(pattern->Name(), pattern->IsKatakana());
                ASSERT_NE(picture, nullptr) << pattern->Name();
                voices.insert(picture->VoiceFileName());
                voices.insert(picture->CategoryMaster()->VoiceFileName());
            }
        // Both title cases are read for both works. Entries that begin with a brace are left out,
        // as they are not looked up as voice names in the form the row holds them; the test reads
        // the first character, so an entry must not be empty.
        for (const char* titleCase : {"hiragana", "katakana"})
            for (const std::string& voice : content.shipped.Row().Title(titleCase).voices)
                if (voice.front() != '{') voices.insert(voice);
        for (const std::string& voice : voices) EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << work.workId << ": " << voice;
    }
    VoiceTextTable::Reload();
}

}  // namespace
}  // namespace MyProject
