// The opposite-word fill works: words refused at load, and both screens on their shipped templates
// with cards dragged through the event system.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFillMultiple/CompareFillMultipleController.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFillSingle/CompareFillSingleController.h"

namespace MyProject {
namespace {

using CompareFillSingle::CompareFillSingleController;
using CompareFillMultiple::CompareFillMultipleController;
using KanaCoreTest::KanaCoreBoard;
using Picture = CompareTasks::Picture;

TEST(CompareFill, ShippedTasksOfBothWorksDrawPairsWhoseWordsCanBeScrambled) {
    KanaCoreBoard board;
    // The list holds work ids; the shipped row adds a suffix, as in compare_fill_single_1_1, while
    // the mission check takes the id as it is.
    for (const char* work : {"compare_fill_single_1", "compare_fill_multiple_1"}) {
        const TestSupport::ShippedWorkRow row(std::string(work) + "_1");
        const auto tasks = WorkCompareSelectMaster::LoadTableObject(row.Row().TablePath("tasks"));
        EXPECT_NO_THROW(CompareTasks::Validate(*tasks, row.Row().TablePath("tasks"), CompareTasks::Need::Fill)) << work;
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
    }
}

TEST(CompareFill, AWordOfOneKanaOrOfOneRepeatedKanaIsRefusedAtLoad) {
    // A null message marks a word that has to be accepted; otherwise the text is the complete
    // expected exception message.
    struct Case { const char* word; const char* message; };
    const Case cases[] = {
        {"め", "t task 1: group 1: the word \"め\" has no second kana to scramble with"},
        {"もも", "t task 1: group 1: the word \"もも\" has no second kana to scramble with"},
        {"おおい", nullptr},
    };
    // One task that draws from group 1, the group of all the pictures made up below.
    const CompareTasks::Table table(std::vector<WorkCompareSelectMaster>{WorkCompareSelectMaster(1, {1})});
    for (const Case& c : cases) {
        // The pictures are passed in, so the result does not depend on the shipped catalogue. すくない
        // has four different kana and is the same in all cases, which leaves the second word as
        // the one reason for a refusal.
        const std::vector<Picture> pictures{{1, 1, 1, "すくない"}, {1, 1, 2, c.word}};
        if (!c.message) {
            EXPECT_NO_THROW(CompareTasks::Validate(table, "t", CompareTasks::Need::Fill, pictures)) << "a repeated kana beside another has an order";
            continue;
        }
        try {
            CompareTasks::Validate(table, "t", CompareTasks::Need::Fill, pictures);
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            // The whole message has to match. Its leading t is the table name passed to Validate,
            // followed by the task, the group and the word.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // All three words could be scrambled, so the refusal can come from nothing but the third side
    // of the group.
    const std::vector<Picture> three{{1, 1, 1, "あつい"}, {1, 1, 2, "つめたい"}, {1, 1, 3, "ぬるい"}};
    EXPECT_THROW(CompareTasks::Validate(table, "t", CompareTasks::Need::Fill, three), Platform::InvalidOperationException) << "a pair has two sides";
}

// Shared by both fill works: it places either controller with a table of one task, reads what the
// screen shows and drags cards onto boxes.
struct Board : KanaCoreBoard {
    // The task id is a parameter because the hint depends on it, as the hint test below shows. The
    // title is checked on each setup against the shipped row with nothing filled in, so these
    // works do not name the given word there.
    template <class TWork>
    TWork* Setup(const char* kind, const char* rowId, int taskId, std::vector<int> groups) {
        auto* work = Place<TWork>(std::string("Work/") + kind);
        work->SetMasterTable(std::make_shared<const CompareTasks::Table>(std::vector<WorkCompareSelectMaster>{WorkCompareSelectMaster(taskId, groups)}));
        const TestSupport::ShippedWorkRow row(rowId);
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
        EXPECT_EQ(host->title.text, row.Title({}).text);
        EXPECT_EQ(host->title.voiceFileNames, row.Title({}).voices);
        return work;
    }
    std::string Given() const { return task->Find("Name1")->GetComponent<Platform::TextMesh>()->text(); }
    static std::string Text(DraggableTextCard* card) { return card->CharacterText()->text(); }
    // A box counts as open while its Blank child is switched on. An open box still holds its kana
    // as text, which is how the tests learn the missing kana.
    static bool IsOpen(DakutenHandakutenSelect2::CharacterIcon* box) { return box->GetNode()->Find("Blank")->ActiveSelf(); }
    // Both positions are read at the moment of the call, so a card is picked up where it stands
    // now. The half second of steps afterwards gives the drop time to take effect.
    void Drop(DraggableTextCard* card, DakutenHandakutenSelect2::CharacterIcon* box) {
        DragTo(At(card->GetNode()), At(box->GetNode()));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    // Counts over the whole life of the board, and Setup does not reset it; a test that sets up
    // several tasks sees the sum of their misses.
    TestSupport::MissRecorder misses;
};

// Group 4 holds あつい and つめたい, so the boxes have to spell the one that is not given.
TEST(CompareFillSingle, OneBoxIsOpenAndTheOtherCardNeverCarriesItsKana) {
    Board board;
    std::set<std::string> givens;
    // With both sides equally likely, 16 runs miss one of them about once in 33,000.
    for (int run = 0; run < 16; ++run) {
        auto* work = board.Setup<CompareFillSingleController>("CompareFillSingle", "compare_fill_single_1_1", 3, {4});
        givens.insert(board.Given());
        const auto& boxes = work->Boxes();
        std::string word;
        int open = 0;
        // Joins the text of all boxes, the open one included, so the result is the full asked word
        // and not a word with a gap.
        for (size_t i = 0; i < boxes.size(); ++i) {
            word += boxes[i]->CharacterText()->text();
            open += Board::IsOpen(boxes[i]);
            EXPECT_EQ(boxes[i]->GetNode()->GetComponent<DropComponent>()->CanDrop(), static_cast<int>(i) == work->HiddenIndex()) << "only the open box takes a card";
        }
        EXPECT_EQ(open, 1);
        EXPECT_TRUE(word == "あつい" || word == "つめたい") << word;
        EXPECT_NE(word, board.Given()) << "the given word is the other side";
        const std::string missing = boxes[static_cast<size_t>(work->HiddenIndex())]->CharacterText()->text();
        ASSERT_EQ(work->Cards().size(), 2u);
        const std::string a = Board::Text(work->Cards()[0]), b = Board::Text(work->Cards()[1]);
        // True when exactly one card carries the missing kana. Two right cards fail just like two
        // wrong ones, as both sides of the comparison are then equal.
        EXPECT_TRUE((a == missing) != (b == missing)) << a << " " << b << " for " << missing;
        const std::string& other = a == missing ? b : a;
        const auto& plain = HiraganaUtils::Hiraganas();
        EXPECT_NE(std::find(plain.begin(), plain.end(), other), plain.end()) << other;
        EXPECT_EQ(work->Cards()[0]->GetNode()->LocalPosition().x, work->Cards()[1]->GetNode()->LocalPosition().x) << "one above the other";
    }
    EXPECT_EQ(givens.size(), 2u) << "either side may be the given word";
}

// Plays a miss and then a right answer in the same task, to show that the miss neither ends the
// task nor spoils its result.
TEST(CompareFillSingle, AWrongCardIsOneMissAndTheRightOneStillFinishesTheTask) {
    Board board;
    auto* work = board.Setup<CompareFillSingleController>("CompareFillSingle", "compare_fill_single_1_1", 3, {6});
    DakutenHandakutenSelect2::CharacterIcon* open = work->Boxes()[static_cast<size_t>(work->HiddenIndex())];
    const std::string missing = open->CharacterText()->text();
    // The cards can stand in either order, so the right one is found by its text and the other one
    // taken as wrong. This relies on one of the two carrying the missing kana, as the test above
    // checks.
    DraggableTextCard* right = Board::Text(work->Cards()[0]) == missing ? work->Cards()[0] : work->Cards()[1];
    DraggableTextCard* wrong = right == work->Cards()[0] ? work->Cards()[1] : work->Cards()[0];
    board.Drop(wrong, open);
    // The extra steps leave time for a second miss or an early answer to turn up before the counts
    // are read.
    board.engine.Step(60);
    EXPECT_EQ(board.misses.count, 1) << "one miss";
    EXPECT_TRUE(board.host->answers.empty()) << "the task stays";
    // The open box has to accept another card after the miss; otherwise the wait below runs out.
    board.Drop(right, open);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // Still the one miss of the wrong card: the right drop added none.
    EXPECT_EQ(board.misses.count, 1);
}

TEST(CompareFill, TheHintRunsOnItsOwnTaskOnly) {
    struct Case { const char* kind; int taskId; bool isShown; };
    // Each work is tried with the id that has the hint and with one that has not: 2 for the single
    // work, 1 for the multiple one. The group is 1 throughout, so the difference comes from the
    // work and the task id alone.
    for (const Case c : {Case{"CompareFillSingle", 2, true}, Case{"CompareFillSingle", 1, false}, Case{"CompareFillMultiple", 1, true},
                         Case{"CompareFillMultiple", 2, false}}) {
        // A new board per case, so a hint still playing from one case cannot be seen in the next.
        Board board;
        const std::string kind = c.kind;
        if (kind == "CompareFillSingle") board.Setup<CompareFillSingleController>(c.kind, "compare_fill_single_1_1", c.taskId, {1});
        else board.Setup<CompareFillMultipleController>(c.kind, "compare_fill_multiple_1_1", c.taskId, {1});
        // The state is read after some steps, which gives a hint time to start and keeps the
        // negative cases from passing just because it was asked too early.
        board.engine.Step(60);
        EXPECT_EQ(board.task->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), c.isShown) << c.kind << " task " << c.taskId;
    }
}

TEST(CompareFillMultiple, CardsNeverStartInTheWordsOrderAndFourKanaStandInOneColumn) {
    Board board;
    // The order of the cards can change from run to run, so the rule is checked on several setups.
    // Group 8 has すくない and おおい, so words of four and of three kana can both come up.
    for (int run = 0; run < 12; ++run) {
        auto* work = board.Setup<CompareFillMultipleController>("CompareFillMultiple", "compare_fill_multiple_1_1", 3, {8});
        std::string word, cards;
        for (auto* box : work->Boxes()) {
            EXPECT_TRUE(Board::IsOpen(box));
            word += box->CharacterText()->text();
        }
        for (DraggableTextCard* card : work->Cards()) cards += Board::Text(card);
        EXPECT_NE(cards, word);
        // Sorting copies removes the order and keeps the content, so いおお and おおい compare equal
        // while a lost or doubled card does not. It sorts the UTF-8 bytes, so the sorted strings
        // are good for comparing but not for reading.
        std::string a = word, b = cards;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "one card per kana";
        // The set keeps different x positions, so a single entry means that all cards stand in one
        // column.
        std::set<float> columns;
        for (DraggableTextCard* card : work->Cards()) columns.insert(card->GetNode()->LocalPosition().x);
        EXPECT_EQ(columns.size(), 1u) << word;
    }
}

// Follows おおい through a swap of its two お cards, a miss on a filled board and the last drop, and
// checks that the work goes by the kana on the card and not by which card it is.
TEST(CompareFillMultiple, EitherCardOfARepeatedKanaFitsEitherBoxAndOnlyTheLastDropAnswers) {
    Board board;
    CompareFillMultipleController* work = nullptr;
    // The given side can be either word, and すくない as the asked word has no repeated kana, so the
    // setup is repeated until すくない is the given one.
    for (int run = 0; run < 40; ++run) {
        work = board.Setup<CompareFillMultipleController>("CompareFillMultiple", "compare_fill_multiple_1_1", 3, {8});
        if (board.Given() == "すくない") break;
    }
    ASSERT_EQ(board.Given(), "すくない") << "the asked word is おおい";
    const auto& boxes = work->Boxes();
    std::vector<DraggableTextCard*> o, i;
    // お cards go to o and all others to i; the sizes asserted below confirm two お and one い, which
    // makes the fixed indices further down valid.
    for (DraggableTextCard* card : work->Cards()) (Board::Text(card) == "お" ? o : i).push_back(card);
    ASSERT_EQ(o.size(), 2u);
    ASSERT_EQ(i.size(), 1u);
    // The first お card goes to the second お box, the second to the first.
    board.Drop(o[0], boxes[1]);
    // Waits until the board is free before the next drag, so that a drop is not lost while the
    // last one is still being handled.
    ASSERT_TRUE(board.UntilFree());
    // Box 0 is still open here and wants お, so い has to count as a miss there.
    board.Drop(i[0], boxes[0]);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.misses.count, 1) << "い on an お box";
    board.Drop(o[1], boxes[0]);
    ASSERT_TRUE(board.UntilFree());
    // Long enough for a premature answer to show; without these steps, the empty list would prove
    // little.
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "two of three boxes filled: no answer yet";
    // The same い card that missed before is used again, so a wrong drop must leave its card
    // usable.
    board.Drop(i[0], boxes[2]);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // The total is still the one miss of い, so neither of the swapped お cards was counted as
    // wrong.
    EXPECT_EQ(board.misses.count, 1);
}

}  // namespace
}  // namespace MyProject
