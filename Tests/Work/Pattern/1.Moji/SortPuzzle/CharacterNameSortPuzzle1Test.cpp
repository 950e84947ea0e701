// The name sort puzzle on its shipped template: cards slid through the event system, a wrong order
// that counts nothing, the answer once the row reads as the name (and
// only once, whatever is tapped after), and names that cannot be scrambled.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzle1Controller.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SortPuzzle::NumberCard;
using Names = std::vector<std::string>;

struct Board : KanaCoreBoard {

    void Setup(int length, bool isEasy, int taskNumber = 2) {
        work = Place<CharacterNameSortPuzzle1Controller>("Work/CharacterNameSortPuzzle1");
        work->SetMasterTable(std::make_shared<const CharacterNameSortPuzzle1Controller::Table>(
            std::vector<WorkCharacterNameSortPuzzle1Master>{WorkCharacterNameSortPuzzle1Master(1, 1, length, isEasy)}));
        Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(host.get(), WorkId("W_SORT_TEST"), MissionNumber(1), 1, taskNumber, false, true))));
    }
    // The cards as they stand on screen, left to right.
    std::vector<NumberCard*> Row() const {
        std::vector<NumberCard*> row = work->Cards();
        std::sort(row.begin(), row.end(), [](NumberCard* a, NumberCard* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
        return row;
    }
    static std::string Kana(NumberCard* card) { return card->GetNode()->GetComponentInChildren<Platform::TextBase>()->text(); }
    Names Read() const {
        Names out;
        for (NumberCard* card : Row()) out.push_back(Kana(card));
        return out;
    }
    Names Name() const { return work->Picture()->GetNameCharacters(false); }
    // The card let go on another card's place, then time for the row to settle.
    void Slide(NumberCard* card, NumberCard* onto) {
        DragTo(At(card->GetNode()), At(onto->GetNode()));
        engine.Step(DragTest::FramesOf(0.6f));
    }
    // Every place from the left gets the card its kana needs.
    void Sort() {
        const Names name = Name();
        for (size_t place = 0; place < name.size(); ++place) {
            const std::vector<NumberCard*> row = Row();
            if (Kana(row[place]) == name[place]) continue;
            const auto card = std::find_if(row.begin() + static_cast<std::ptrdiff_t>(place), row.end(), [&](NumberCard* c) { return Kana(c) == name[place]; });
            ASSERT_NE(card, row.end());
            Slide(*card, row[place]);
        }
    }

    const TestSupport::ShippedWorkRow shipped{"character_name_sort_puzzle_1_1"};
    CharacterNameSortPuzzle1Controller* work = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(CharacterNameSortPuzzle1, AWrongOrderCountsNothingAndTheRowThatReadsAsTheNameAnswersOnce) {
    Board board;
    board.Setup(3, false);
    ASSERT_EQ(board.work->Cards().size(), 3u);
    EXPECT_NE(board.Read(), board.Name()) << "never starts solved";
    EXPECT_EQ(board.host->title.text, board.shipped.Title({}, "hiragana").text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}, "hiragana").voices);

    // A slide that leaves the row unsolved: a card onto another's place, the others closing up.
    const std::vector<NumberCard*> row = board.Row();
    bool slid = false;
    for (size_t from = 0; from < row.size() && !slid; ++from)
        for (size_t to = 0; to < row.size() && !slid; ++to) {
            Names after = board.Read();
            const std::string kana = after[from];
            after.erase(after.begin() + static_cast<std::ptrdiff_t>(from));
            after.insert(after.begin() + static_cast<std::ptrdiff_t>(to), kana);
            if (from == to || after == board.Name()) continue;
            board.Slide(row[from], row[to]);
            slid = true;
        }
    ASSERT_TRUE(slid);
    ASSERT_NE(board.Read(), board.Name());
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.missCount, 0);
    EXPECT_TRUE(board.host->answers.empty()) << "a wrong order is no miss and no answer";

    board.Sort();
    EXPECT_EQ(board.Read(), board.Name());
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 0);
}

TEST(CharacterNameSortPuzzle1, TapsOnTheCardsAfterTheAnswerAnswerNothingMore) {
    Board board;
    board.Setup(3, false);
    SortPuzzleRow::LoggedFaults faults;
    board.Sort();
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    // Taps are free again, and the host has not yet taken the answered row away.
    ASSERT_TRUE(board.UntilFree());
    for (NumberCard* card : board.Row()) board.TapNode(card->GetNode());
    board.engine.Step(600);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(faults.lines, std::vector<std::string>{});
}

TEST(CharacterNameSortPuzzle1, TheHeldCardTakesThePlaceItIsDroppedOnAndTheOthersMakeWay) {
    Board board;
    board.Setup(4, false);
    const std::vector<NumberCard*> before = board.Row();
    board.Slide(before[3], before[1]);
    const std::vector<NumberCard*> after = board.Row();
    EXPECT_EQ(after, (std::vector<NumberCard*>{before[0], before[3], before[1], before[2]}));
    // Settled on the places, not left where the finger let go.
    for (size_t i = 0; i + 1 < after.size(); ++i)
        EXPECT_NEAR(after[i + 1]->GetNode()->LocalPosition().x - after[i]->GetNode()->LocalPosition().x, board.work->m_layoutSpacing, 0.05f);
}

TEST(CharacterNameSortPuzzle1, ANameOfOneRepeatedKanaIsNeverDrawn) {
    // More tasks than there are two-kana pictures: the run-wide picker has offered every one of
    // them, "もも" included, were it a candidate.
    Board board;
    for (int task = 0; task < 60; ++task) {
        board.work = board.Place<CharacterNameSortPuzzle1Controller>("Work/CharacterNameSortPuzzle1");
        board.work->SetMasterTable(std::make_shared<const CharacterNameSortPuzzle1Controller::Table>(
            std::vector<WorkCharacterNameSortPuzzle1Master>{WorkCharacterNameSortPuzzle1Master(1, 1, 2, task % 2 == 0)}));
        // The host keeps its setup record for the task; so does this test.
        const WorkMixPatternSetupData setupData = board.shipped.Attach(board.SetupData(1));
        auto setup = board.work->SetupAsync(setupData);
        ASSERT_TRUE(board.Finish(setup));
        setup.GetResult();
        const Names name = board.Name();
        ASSERT_EQ(name.size(), 2u);
        EXPECT_NE(name[0], name[1]) << board.work->Picture()->Name();
        EXPECT_NE(board.Read(), name) << board.work->Picture()->Name();
    }
}

TEST(CharacterNameSortPuzzle1, TheHandRunsOnlyOnTheFirstTaskOfMissionOneAndStopsAtTheFirstTouch) {
    for (int taskNumber : {1, 2}) {
        Board board;
        board.Setup(3, true, taskNumber);
        EXPECT_EQ(board.work->m_dragTutorial->IsPlaying(), taskNumber == 1) << "task " << taskNumber;
        const std::vector<NumberCard*> row = board.Row();
        board.Slide(row[0], row[0]);
        EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying());
    }
}

}  // namespace
}  // namespace MyProject
