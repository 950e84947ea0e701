// The two word sort works on their shipped rows: the word each task deals, in which script, its title
// and voices, and the task ids that show the hand hint.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkWisdomSortPuzzle1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SortPuzzle::WisdomSortPuzzleController;

// One failed ASSERT ends the whole test, so the cases after it do not run; SCOPED_TRACE names the
// work and task that failed.
TEST(WisdomSortPuzzleRows, EachTaskDealsItsWordInItsScriptUnderItsTitleAndTheHintShowsOnItsTasks) {
    // titleCase does two jobs: it picks the variant of the shipped title to compare with, and it
    // states the script the dealt word must be in.
    struct Case { const char* workId; int mission; int taskId; int taskNumber; const char* titleCase; bool isHint; };
    // Task ids run on over the missions while the task number starts again in each: id 51 is
    // number 1 of mission 6, and id 52 is number 2. In these cases the hint belongs to number 1
    // and is gone by number 2.
    for (const Case& c : {Case{"wisdom_sort_puzzle_1", 1, 1, 1, "hiragana", true}, Case{"wisdom_sort_puzzle_1", 1, 2, 2, "hiragana", false},
                          Case{"wisdom_sort_puzzle_1", 6, 51, 1, "katakana", true}, Case{"wisdom_sort_puzzle_1", 6, 52, 2, "katakana", false},
                          Case{"wisdom_sort_puzzle_2", 1, 151, 1, "hiragana", true}, Case{"wisdom_sort_puzzle_2", 1, 152, 2, "hiragana", false}}) {
        SCOPED_TRACE(std::string(c.workId) + " task " + std::to_string(c.taskId));
        // A new board for each case keeps the title and voices of the case before out of the
        // comparisons.
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow shipped(c.workId);
        auto* work = board.Place<WisdomSortPuzzleController>(shipped.Row().Kind().templatePath);
        ASSERT_NE(work, nullptr);
        // The word, the title and the hint are read only after the setup has been awaited.
        board.Await(work->SetupAsync(
            shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId(c.workId), MissionNumber(c.mission), c.taskId, c.taskNumber, false, false))));
        // The test names no word of its own. It takes the one the work dealt and holds the core's
        // character list and the pattern's name to it.
        const std::string& word = work->Word();
        EXPECT_EQ(work->Core()->CorrectName(), Sorvel::StringExtensionMethods::SplitByOneCharacter(word));
        EXPECT_EQ(word, work->Pattern()->Name());
        // The script is judged by the first character alone, and the comparison works both ways: a
        // katakana start under a hiragana title fails as well.
        EXPECT_EQ(KatakanaUtils::IsKatakana(Sorvel::StringExtensionMethods::SplitByOneCharacter(word).front()), std::string(c.titleCase) == "katakana");
        WorkTitle expected;
        // The verb work's title has nothing to fill in, so finding the verb is enough. The other
        // work's title names the category of the picture, which has to be looked up first.
        if (std::string(c.workId) == "wisdom_sort_puzzle_2") {
            EXPECT_NE(WisdomSortPuzzleController::FindVerb(word), nullptr);
            expected = shipped.Title({}, c.titleCase);
        } else {
            const CommonSpriteMaster* picture = WisdomSortPuzzleController::FindPicture(word, work->Pattern()->IsKatakana());
            ASSERT_NE(picture, nullptr);
            const CommonSpriteCategoryMaster* category = picture->CategoryMaster();
            expected = shipped.Title({{"category", category->Name(), category->VoiceFileName()}}, c.titleCase);
            // The category is said by its own voice between the script's prompt and the name's ending.
            ASSERT_EQ(board.host->title.voiceFileNames.size(), 3u);
            // Index 1 is the middle one of the three voices.
            EXPECT_EQ(board.host->title.voiceFileNames[1], category->VoiceFileName());
        }
        EXPECT_EQ(board.host->title.text, expected.text);
        EXPECT_EQ(board.host->title.voiceFileNames, expected.voices);
        EXPECT_EQ(work->Core()->m_dragTutorial->IsPlaying(), c.isHint);
    }
}

}  // namespace
}  // namespace MyProject
