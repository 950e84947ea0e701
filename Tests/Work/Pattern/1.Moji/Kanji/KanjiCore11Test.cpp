// Kanji core 11 on its shipped template: a grid of one kanji with a few cells of a similar one, which
// the title counts in its counter word and the child finds one by one.
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore11::KanjiCore11Controller;

// Fills a grid with 木, hides a given number of 本 in it, and follows the cells by index, because
// equal texts cannot tell them apart. Setup awaits the core; CorrectCells then gives the indexes
// of the 本 cells, and AWrongCell finds one of the others. Tap waits until the screen is free
// again, so taps can follow one another, while the tap that completes the task goes through
// TapNode so that the wait before the answer can be seen.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int count) {
        core = Place<KanjiCore11Controller>("Work/Common/KanjiCore11/KanjiCore11");
        Await(core->SetupAsync(SetupData(), "木", "本", count));
    }
    ClickableCharacterText* Cell(int i) const { return core->Buttons().at(static_cast<size_t>(i)); }
    // Returns -1 when no 木 is left; Cell would then throw, since the index becomes a huge unsigned
    // number.
    int AWrongCell() const {
        for (int i = 0; i < core->CellCount(); ++i)
            if (Cell(i)->Text()->text() == "木") return i;
        return -1;
    }
    // Not for the last right cell when the blocker is to be checked: this returns only once it has
    // been lifted.
    void Tap(int cell) {
        TapNode(Cell(cell)->GetNode());
        EXPECT_TRUE(UntilFree());
    }
    KanjiCore11Controller* core = nullptr;
};

// Takes the cell rather than its text, so the tests below can pass Cell(i) directly.
bool IsRed(const ClickableCharacterText* cell) { return KanjiCircleTest::IsRed(cell->Text()); }

TEST(KanjiCore11, TheCountedCellsShowTheOtherKanjiAndTheTitleCountsThemInItsCounterWord) {
    for (int count : {1, 2, 4}) {
        SCOPED_TRACE(count);
        Board board;
        board.Setup(count);
        ASSERT_EQ(board.core->Buttons().size(), 12u) << "four by three cells";
        // A set drops repeats: four indexes with one used twice would give size 3 and fail the
        // check against the count.
        const std::set<int> correct(board.core->CorrectCells().begin(), board.core->CorrectCells().end());
        EXPECT_EQ(correct.size(), static_cast<size_t>(count)) << "distinct cells";
        // With a count of 2, two cells must show 本 and the other ten 木.
        for (int i = 0; i < board.core->CellCount(); ++i) EXPECT_EQ(board.Cell(i)->Text()->text(), correct.count(i) ? "本" : "木") << i;

        // Text and voice are looked up for each number, so every count in the loop has a row of
        // its own.
        const HowToCountTypeNumberMaster* counter =
            HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, count);
        // Stops before the null row would be dereferenced in the title.
        ASSERT_NE(counter, nullptr);
        // The counter's text and voice take the place named "count" in the title.
        const WorkTitle title = WorkKindTitle::Of("KanjiCore11", {}, {{"count", counter->Text(), counter->VoiceFileName()}});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_NE(title.text.find(counter->Text()), std::string::npos);
        // ASSERT guards the index 1 used below.
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 3u);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_EQ(board.host->title.voiceFileNames[1], counter->VoiceFileName()) << "the count is read between the two fixed voices";
    }
}

TEST(KanjiCore11, EachDifferentKanjiCountsOnceAndTheLastOneAnswersWhileAWrongCellIsOneMiss) {
    Board board;
    board.Setup(2);
    const int first = board.core->CorrectCells()[0];
    const int second = board.core->CorrectCells()[1];
    board.Tap(first);
    EXPECT_TRUE(IsRed(board.Cell(first)));
    EXPECT_TRUE(board.Cell(first)->Checkmark()->GetNode()->ActiveSelf());
    // If the same cell counted again, the count of 2 would be reached and the task answered with
    // one 本 still unfound.
    board.Tap(first);
    EXPECT_TRUE(board.host->answers.empty()) << "a cell found twice is still one";

    const int wrong = board.AWrongCell();
    board.Tap(wrong);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(IsRed(board.Cell(wrong)));
    EXPECT_TRUE(IsRed(board.Cell(first))) << "a found cell keeps its mark";

    // TapNode instead of Tap, which would wait past the block checked next.
    board.TapNode(board.Cell(second)->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the last one waits before the answer";
    ASSERT_TRUE(board.UntilAnswers(2));
    // The false is the wrong cell and the true the completed task; finding the first 本 added
    // nothing.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(KanjiCore11, ACountTheGridCannotShowIsRefusedNamingTheCoreAndTheCount) {
    // 0 and 13 lie just outside the range of 1 to 12; -1 checks that a negative count is not taken
    // for a large unsigned one.
    for (int count : {0, -1, 13}) {
        SCOPED_TRACE(count);
        Board board;
        auto* core = board.Place<KanjiCore11Controller>("Work/Common/KanjiCore11/KanjiCore11");
        KanjiCircleTest::ExpectRefused(board, core->SetupAsync(board.SetupData(), "木", "本", count),
                                       {"kanji core 11", "count " + std::to_string(count) + " is not 1 to 12"});
        // The count is checked before any cell is made, so a refused set-up leaves no half-filled
        // grid.
        EXPECT_TRUE(core->Buttons().empty()) << "nothing is built";
    }
}

}  // namespace
}  // namespace MyProject
