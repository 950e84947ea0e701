// The kanji word sort puzzle: the words its task rows may hold, and on its shipped template cards slid
// through the event system, a wrong order that counts nothing, the answer once the row reads as the
// word (readings included, where a character comes twice) and the hand on the very first task.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiWordPuzzleMaster/Master/Generated/Scripts/Runtime/WorkKanjiWordSortPuzzle1Master.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzleRules.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SortPuzzle::NumberCard;
using Table = KanjiWordSortPuzzle1Controller::Table;
using Words = std::vector<std::string>;

// Builds a table with a single task. The id matters where a message has to name it, so the load
// test passes 7 to tell it from the default.
std::shared_ptr<const Table> TableOf(const Words& words, int taskId = 1) {
    return std::make_shared<const Table>(std::vector<WorkKanjiWordSortPuzzle1Master>{WorkKanjiWordSortPuzzle1Master(taskId, words)});
}

TEST(KanjiWordSortPuzzle1, RowsWithAWordThatCannotStartOutOfOrderAreRejectedAtLoadNamingTableTaskAndWord) {
    struct Case {
        Words words;
        std::string fault;  // empty: accepted
    };
    // 山 has one character and 人人 has two alike, so neither can be laid out in an order that looks
    // different. In the second row the sound word 花火 comes first, so the message must pick out 山
    // and not the first word of the task.
    const Case cases[] = {
        {{"花火", "日よう日"}, ""},
        {{"花火", "山"}, "the table task 7 word 山: has no order but its own to sort"},
        {{"人人"}, "the table task 7 word 人人: has no order but its own to sort"},
        {{"かきく"}, "the table task 7 word かきく: not in kanji_word"},
        {{}, "the table task 7: no kanji words"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<const Table> table = TableOf(c.words, 7);
        // An accepted row is finished here; further down, a Validate that returns normally counts
        // as a failure.
        if (c.fault.empty()) {
            EXPECT_NO_THROW(KanjiWordSortPuzzleRules::Validate(*table, "the table"));
            continue;
        }
        try {
            KanjiWordSortPuzzleRules::Validate(*table, "the table");
            ADD_FAILURE() << c.fault;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

TEST(KanjiWordSortPuzzle1, ATwiceShownCharacterSpellsTheWordOnlyWithItsReadingsInOrder) {
    // 日よう日: the first 日 reads にち, the last び.
    const std::vector<KanjiRubyData>& pieces = KanjiWordMasterTable::FindByKanjiWord("日よう日")->KanjiRubyDatas();
    // The checks below index up to piece 3, so a word split in another way has to stop the test
    // here.
    ASSERT_EQ(pieces.size(), 4u);
    // If both 日 had the same reading, exchanging them would still spell the word and the second
    // case below would mean nothing.
    ASSERT_NE(pieces[0].Ruby(), pieces[3].Ruby());
    struct Case {
        std::vector<int> shown;
        bool spells;
    };
    // The numbers are indices into pieces. {3, 1, 2, 0} shows the very same characters, 日よう日, but
    // with び first and にち last, so it does not spell the word; {0, 1, 2} is right as far as it
    // goes but one piece short.
    const Case cases[] = {{{0, 1, 2, 3}, true}, {{3, 1, 2, 0}, false}, {{1, 0, 2, 3}, false}, {{0, 1, 2}, false}};
    for (const Case& c : cases) EXPECT_EQ(KanjiWordSortPuzzleRules::Spells(pieces, c.shown), c.spells) << ::testing::PrintToString(c.shown);
}

// A board with the puzzle's controller on it. Two orders must be kept apart: Cards() lists the
// cards in the word's order, while Row() lists them as they stand on screen. Setup comes first,
// since everything else reads through work, which is null until then.
struct Board : KanaCoreBoard {
    // The table goes in before SetupAsync reads it. Tests get task number 2 unless they ask
    // otherwise, and on that one the hand tutorial does not play.
    void Setup(const Words& words, int taskNumber = 2) {
        work = Place<KanjiWordSortPuzzle1Controller>("Work/KanjiWordSortPuzzle1");
        work->SetMasterTable(TableOf(words));
        Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(host.get(), WorkId("W_SORT_TEST"), MissionNumber(1), 1, taskNumber, false, true))));
    }
    std::vector<NumberCard*> Row() const { return SortPuzzleRow::LeftToRight(work->Cards()); }
    // The node path must exist on the card and carry a text, as neither lookup is checked:
    // "Plate/Name" holds the character and "Ruby" its reading.
    static std::string Text(NumberCard* card, const char* node) { return card->GetNode()->Find(node)->GetComponent<Platform::TextBase>()->text(); }
    Words Read() const {
        Words out;
        for (NumberCard* card : Row()) out.push_back(Text(card, "Plate/Name"));
        return out;
    }
    Words Word() const { return work->Word()->KanjiWordCharacters(); }
    // Drags from the middle of one card to the middle of another, then lets 0.6 seconds of frames
    // pass so the cards can move before their positions are read again.
    void Slide(NumberCard* card, NumberCard* onto) {
        DragTo(At(card->GetNode()), At(onto->GetNode()));
        engine.Step(DragTest::FramesOf(0.6f));
    }
    // Every place from the left gets the card that belongs there (card i to place i).
    void Sort() {
        // Works from the left and reads the row anew at each place, because a slide also shifts
        // the cards in between. For 校 小 学, 小 is slid onto 校 and gives 小 校 学, then 学 onto 校
        // completes 小 学 校. The card wanted comes from the right each time, so places already
        // filled stay as they are.
        for (size_t place = 0; place < work->Cards().size(); ++place) {
            const std::vector<NumberCard*> row = Row();
            if (row[place] != work->Cards()[place]) Slide(work->Cards()[place], row[place]);
        }
    }

    const TestSupport::ShippedWorkRow shipped{"kanji_word_sort_puzzle_1_1"};
    KanjiWordSortPuzzle1Controller* work = nullptr;
    int missCount = 0;
    // The callback writes to missCount through this board's address. So missCount is declared
    // first and outlives the recorder, and the board must not be copied or moved.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

// The cards pop in from left to right as they stand, never in the word's order, which would give the
// answer away.
TEST(KanjiWordSortPuzzle1, TheCardsPopInFromLeftToRightAsTheyStand) {
    // The cards may stand differently each time, and an order that happens to match one layout
    // should not pass, so four fresh boards are tried.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Board board;
        board.work = board.Place<KanjiWordSortPuzzle1Controller>("Work/KanjiWordSortPuzzle1");
        board.work->SetMasterTable(TableOf({"小学校"}));
        const WorkMixPatternSetupData data =
            board.shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("W_SORT_TEST"), MissionNumber(1), 1, 2, false, true));
        Platform::Task<> setup = board.work->SetupAsync(data);
        ASSERT_TRUE(board.Finish(setup));
        setup.GetResult();
        // Read once before the play-in starts, so each entry of grown stays tied to the card that
        // stood at that place.
        const std::vector<NumberCard*> row = board.Row();
        ASSERT_EQ(row.size(), 3u);
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
        // Holds the frame in which each card first passed half its width, or -1 while it has not.
        std::vector<int> grown(row.size(), -1);
        for (int frame = 0; frame < 120; ++frame) {
            board.engine.Step();
            for (size_t place = 0; place < row.size(); ++place)
                if (grown[place] < 0 && row[place]->GetNode()->LocalScale().x > 0.5f) grown[place] = frame;
        }
        // Has to come before the comparisons: with {-1, 10, 20} both of them would hold although
        // the left card never appeared.
        for (size_t place = 0; place < row.size(); ++place) ASSERT_GE(grown[place], 0) << "place " << place;
        EXPECT_LT(grown[0], grown[1]);
        EXPECT_LT(grown[1], grown[2]);
    }
}

TEST(KanjiWordSortPuzzle1, AWrongOrderCountsNothingAndTheRowThatReadsAsTheWordAnswersOnceAtTheSolvedSpacing) {
    Board board;
    board.Setup({"小学校"});
    ASSERT_EQ(board.work->Cards().size(), 3u);
    EXPECT_NE(board.Read(), board.Word()) << "never starts solved";
    EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
    // Each card shows its character with that character's reading above it.
    const std::vector<KanjiRubyData>& pieces = board.work->Word()->KanjiRubyDatas();
    // Card i carries piece i of the word wherever it stands on screen, and Sort relies on that. A
    // piece without a reading must show an empty text.
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(Board::Text(board.work->Cards()[i], "Plate/Name"), pieces[i].Kanji().value_or(""));
        EXPECT_EQ(Board::Text(board.work->Cards()[i], "Ruby"), pieces[i].Ruby().value_or(""));
    }

    // One card onto another's place, leaving the row unsolved: the others make way, nothing counts.
    std::vector<NumberCard*> row = board.Row();
    const Words before = board.Read();
    NumberCard* moved = nullptr;
    // Looks for the first move that changes the row without solving it. From 学 小 校, taking 学 to
    // place 1 would give 小 学 校 and is skipped; taking it to place 2 gives 小 校 学 and is played.
    // Setting moved ends both loops, so only one slide is made.
    for (size_t from = 0; from < row.size() && !moved; ++from)
        for (size_t to = 0; to < row.size() && !moved; ++to) {
            // Works out the row the slide should leave: the card is taken out and put in at its
            // new place, and those in between close up by one. A plain exchange of two cards would
            // give another result over two places.
            Words after = before;
            const std::string character = after[from];
            after.erase(after.begin() + static_cast<std::ptrdiff_t>(from));
            after.insert(after.begin() + static_cast<std::ptrdiff_t>(to), character);
            if (from == to || after == board.Word()) continue;
            board.Slide(row[from], row[to]);
            moved = row[from];
            EXPECT_EQ(board.Read(), after);
        }
    ASSERT_NE(moved, nullptr);
    ASSERT_TRUE(board.UntilFree());
    // Leaves 120 more frames for a late answer or miss to turn up before the counts are read.
    board.engine.Step(120);
    EXPECT_EQ(board.missCount, 0);
    EXPECT_TRUE(board.host->answers.empty()) << "a wrong order is no miss and no answer";

    board.Sort();
    EXPECT_EQ(board.Read(), board.Word());
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 0);
    // Read again because sorting has changed who stands next to whom; the gaps are measured
    // between neighbours on screen.
    row = board.Row();
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_NEAR(row[i + 1]->GetNode()->LocalPosition().x - row[i]->GetNode()->LocalPosition().x, board.work->m_correctLayoutSpacing, 0.05f);
}

TEST(KanjiWordSortPuzzle1, TwoCardsOfOneCharacterAnswerOnlyWithTheirReadingsInOrder) {
    Board board;
    board.Setup({"日よう日"});
    const std::vector<NumberCard*>& cards = board.work->Cards();
    // The row reads 日よう日 with the two 日 exchanged: no answer.
    for (size_t place = 0; place < cards.size(); ++place) {
        // Asks for cards 3, 1, 2, 0 from left to right, so only the two 日 trade places.
        const size_t wanted = place == 0 ? 3 : place == 3 ? 0 : place;
        const std::vector<NumberCard*> row = board.Row();
        if (row[place] != cards[wanted]) board.Slide(cards[wanted], row[place]);
    }
    // Both checks are needed to give the silence below a meaning: the row has to read as the word
    // while the wrong 日 stands in front.
    ASSERT_EQ(board.Read(), board.Word());
    ASSERT_EQ(board.Row().front(), cards[3]);
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty());

    // Putting each card on its own place exchanges the two 日 again. That alone turns a row that
    // read the same before into an answer, and the time spent in the wrong order has cost no miss.
    board.Sort();
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 0);
}

TEST(KanjiWordSortPuzzle1, TapsOnTheCardsAfterTheAnswerAnswerNothingMore) {
    Board board;
    // Two different characters have only one other order, so sorting takes a single slide.
    board.Setup({"花火"});
    SortPuzzleRow::LoggedFaults faults;
    board.Sort();
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    ASSERT_TRUE(board.UntilFree());
    for (NumberCard* card : board.Row()) board.TapNode(card->GetNode());
    // A second answer could come late, so a long stretch of frames passes before the list is
    // checked for still having just one.
    board.engine.Step(600);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(faults.lines, std::vector<std::string>{});
}

TEST(KanjiWordSortPuzzle1, TheHandRunsOnlyOnTheFirstTaskOfMissionOneAndStopsAtTheFirstTouch) {
    for (int taskNumber : {1, 2}) {
        Board board;
        board.Setup({"一年生"}, taskNumber);
        EXPECT_EQ(board.work->m_dragTutorial->IsPlaying(), taskNumber == 1) << "task " << taskNumber;
        const std::vector<NumberCard*> row = board.Row();
        // A card slid onto itself changes no order, so it is the touch alone that has to stop the
        // hand.
        board.Slide(row[0], row[0]);
        EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying());
    }
}

TEST(KanjiWordSortPuzzle1, TheShippedTasksKeepTheRulesAndShareNoWord) {
    // Missions play five different tasks, so words shared by no two tasks never come twice in one.
    const std::shared_ptr<const Table> table = WorkKanjiWordSortPuzzle1Master::LoadTableObject("Master/work_kanji_word_sort_puzzle_1");
    EXPECT_NO_THROW(KanjiWordSortPuzzleRules::Validate(*table, "Master/work_kanji_word_sort_puzzle_1"));
    Words all;
    // Puts the words of all tasks in one list, so that after sorting a word used twice lies next
    // to its double, whether the two came from different tasks or from the same one.
    for (const WorkKanjiWordSortPuzzle1Master& row : table->All()) all.insert(all.end(), row.KanjiWords().begin(), row.KanjiWords().end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace
}  // namespace MyProject
