// The sound-word sort puzzle and the picture strip puzzle: the task rows refused at load, and the works
// on their shipped templates and rows: cards slid through the event system, a wrong order that sounds and counts nothing, equal characters
// standing for each other, a held card that keeps the row from being judged, the hand hint's one
// task, what a touch does, and the clock each row glides on.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/SoundLog.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Base/Master/PictureDragMaster/Master/Generated/Scripts/Runtime/WorkPictureDrag1Masters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/OnomatopoeiaSortPuzzle/Scripts/OnomatopoeiaSortPuzzle1/OnomatopoeiaSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/PictureDrag/Scripts/PictureDrag1/PictureDrag1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1::OnomatopoeiaSortPuzzle1Controller;
using PictureDrag::PictureDrag1::PictureDrag1Controller;
using SortPuzzle::NumberCard;
using Labels = std::vector<std::string>;

using TestSupport::ExpectRefusal;

// A word the cards would start out spelling, or one longer than the card row, would start the puzzle
// solved or read past the template's scales and colours.
TEST(OnomatopoeiaSortPuzzle1, ATaskWithAWordTheCardRowCannotTakeIsRefusedNamingIt) {
    // The loop numbers the words 1 to 4 in list order, so in the cases id 1 is ざあざあ with four
    // characters, 2 is ぽ, 3 is ぽぽ and 4 is ぴかぴかぴか with six. No row has id 9.
    std::vector<WorkOnomatopoeia1PatternMaster> rows;
    int id = 0;
    for (const char* word : {"ざあざあ", "ぽ", "ぽぽ", "ぴかぴかぴか"}) rows.emplace_back(++id, "", word, "", "", 2, "p.png", "", "", false);
    const MasterTableObject<WorkOnomatopoeia1PatternMaster> words(std::move(rows));
    struct Case { std::vector<int> ids; size_t longest; const char* message; };
    // Word 4 stands on both sides of the limit: its six characters fit a longest of 6 and are
    // refused at 5. In the cases {1, 2}, {1, 4} and {1, 9} the first word is good, so the refusal
    // has to come from looking past it.
    for (const Case& c : {Case{{1}, 5, nullptr}, Case{{4}, 6, nullptr}, Case{{1, 2}, 5, "t task 3: the sound word ぽ has no order but its own to sort"},
                          Case{{3}, 5, "t task 3: the sound word ぽぽ has no order but its own to sort"},
                          Case{{1, 4}, 5, "t task 3: the sound word ぴかぴかぴか has 6 characters, more than the 5 cards of the row"},
                          Case{{}, 5, "t task 3: no sound words"}, Case{{1, 9}, 5, "t task 3: no sound word 9"}}) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        // The one row is task 3 and the table is passed in as "t", which is where the "t task 3"
        // in the messages comes from.
        const MasterTableObject<WorkTaskPatternMaster> table(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(3, c.ids)});
        ExpectRefusal([&] { OnomatopoeiaSortPuzzle1Controller::Validate(table, "t", words, c.longest); }, c.message);
    }
}

TEST(PictureDrag1, ATaskWithoutStripsToSortIsRefusedNamingIt) {
    struct Case { std::vector<int> ids; int column; const char* message; };
    // Two strips are the fewest that can stand in a wrong order, so 2 passes and 1 is refused. The
    // row without pictures has a valid Column of 3, so only the missing pictures can be the cause.
    for (const Case& c : {Case{{1}, 2, nullptr}, Case{{1}, 1, "t task 3: Column 1, fewer than 2 strips"},
                          Case{{1}, 0, "t task 3: Column 0, fewer than 2 strips"}, Case{{}, 3, "t task 3: no pictures"}}) {
        SCOPED_TRACE(c.column);
        const MasterTableObject<WorkPictureDrag1Master> table(std::vector<WorkPictureDrag1Master>{WorkPictureDrag1Master(3, c.ids, c.column, true)});
        ExpectRefusal([&] { PictureDrag1Controller::Validate(table, "t"); }, c.message);
    }
}

using TestSupport::SoundLog;

// A puzzle screen: its cards, the label each shows and the labels of the solved row.
struct Board : KanaCoreBoard {
    // Awaits the setup before returning, so a caller can read the controller's cards at once. The
    // members cards, labels and solution are not filled here: the Setup of the derived board does
    // that, and Row, Label and Read depend on it.
    template <class TController>
    TController* Open(const char* templatePath, const TestSupport::ShippedWorkRow& row, int mission, int taskId, int taskNumber) {
        auto* work = Place<TController>(templatePath);
        Await(work->SetupAsync(row.Attach(WorkMixPatternSetupData(host.get(), WorkId("W_LANGUAGE_PUZZLE_TEST"), MissionNumber(mission), taskId,
                                                                  taskNumber, false, true))));
        return work;
    }
    std::vector<NumberCard*> Row() const { return SortPuzzleRow::LeftToRight(cards); }
    // The card's index in cards picks its label, so labels must run parallel to cards and the card
    // must be one of them; for a stranger the index would be one past the last label.
    std::string Label(NumberCard* card) const { return labels[static_cast<size_t>(std::find(cards.begin(), cards.end(), card) - cards.begin())]; }
    Labels Read() const {
        Labels out;
        for (NumberCard* card : Row()) out.push_back(Label(card));
        return out;
    }
    // Both points are taken before the drag begins. The 0.6 seconds after it let the cards settle,
    // since the next Read or Slide goes by the places they stand in.
    void Slide(NumberCard* card, NumberCard* onto) {
        DragTo(At(card->GetNode()), At(onto->GetNode()));
        engine.Step(DragTest::FramesOf(0.6f));
    }
    // One slide that leaves the row wrong (a card onto another's place, the others closing up).
    bool SlideWrong() {
        // Each slide is tried on the labels first and only one that does not spell the solution is
        // made. With the row B A C and the solution A B C, card B onto place 1 would solve it and
        // is skipped; B onto place 2 gives A C B and is made. With two cards in the wrong order
        // either slide solves the row, so the result is false.
        const std::vector<NumberCard*> row = Row();
        for (size_t from = 0; from < row.size(); ++from)
            for (size_t to = 0; to < row.size(); ++to) {
                Labels after = Read();
                const std::string label = after[from];
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(from));
                // Erasing first makes the index the place in the finished row: in A B C, from 0 to
                // 2 leaves B C and then gives B C A, the same closing up the cards do.
                after.insert(after.begin() + static_cast<std::ptrdiff_t>(to), label);
                if (from == to || after == solution) continue;
                Slide(row[from], row[to]);
                return true;
            }
        return false;
    }
    // The slides that put every place from the left right. With swapEqual, of equal labels the card of
    // another place is taken where there is one, so repeated characters end up swapped (and a slide may
    // come after the row already spells the word); without it only the last slide completes the word.
    std::vector<std::pair<NumberCard*, NumberCard*>> Moves(bool swapEqual = true) const {
        // Works on a copy of the row and touches no card. Each chosen move is replayed on the
        // copy, so the next place is judged by the row as it will be then.
        std::vector<NumberCard*> row = Row();
        std::vector<std::pair<NumberCard*, NumberCard*>> moves;
        for (size_t place = 0; place < row.size(); ++place) {
            std::vector<NumberCard*> fitting;
            // Places left of this one are already settled, so only cards from here on are
            // candidates; taking one from the left would undo an earlier move.
            for (size_t k = place; k < row.size(); ++k)
                if (Label(row[k]) == solution[place]) fitting.push_back(row[k]);
            // An empty result means either that no card left fits this place or that the row needs
            // no move.
            if (fitting.empty()) return {};
            const auto other = std::find_if(fitting.begin(), fitting.end(), [&](NumberCard* c) { return c != cards[place]; });
            // Take ざあざあ with cards 0 to 3 standing as 1 0 2 3. With swapEqual, place 0 takes card
            // 2, place 1 card 3 and place 2 card 0: three moves, ending as 2 3 0 1, though the
            // word is already spelt after the first. Without it, card 0 onto card 1 is the only
            // move.
            NumberCard* chosen = swapEqual && other != fitting.end() ? *other : fitting.front();
            const size_t from = static_cast<size_t>(std::find(row.begin(), row.end(), chosen) - row.begin());
            if (from == place) continue;
            // The target is the card that will stand in the place once the earlier moves are made,
            // so the moves must be carried out in this order and none left out.
            moves.emplace_back(chosen, row[place]);
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(from));
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(place), chosen);
        }
        return moves;
    }
    // The plan is made once, before the first slide, so it holds only while every slide lands as
    // Moves replayed it.
    void Sort() {
        for (const auto& [card, onto] : Moves()) Slide(card, onto);
    }

    // Held in solved order: cards[k] belongs in place k, wherever it stands now. The pointers are
    // borrowed from the controller and are not deleted here.
    std::vector<NumberCard*> cards;
    Labels labels;
    // Indexed by place, while labels is indexed by card. A row is right when the labels read from
    // left to right equal this, even if equal cards have changed places.
    Labels solution;
    int missCount = 0;
    // The callback keeps the address of this board, so a board must not be copied or moved. The
    // counter is declared first so that it exists before the recorder and outlasts it.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

struct SoundWordBoard : Board {
    // The defaults open the second task of the first mission, where the hand hint does not play
    // and so cannot mix with what a test measures.
    void Setup(int mission = 1, int taskId = 2, int taskNumber = 2) {
        work = Open<OnomatopoeiaSortPuzzle1Controller>("Work/OnomatopoeiaSortPuzzle1", shipped, mission, taskId, taskNumber);
        cards = work->Cards();
        labels.clear();
        for (NumberCard* card : cards) labels.push_back(card->GetNode()->GetComponentInChildren<Platform::TextBase>()->text());
        // The solution comes from the master's word and the labels from the text on the cards, so
        // comparing the two really tests what the cards show.
        solution = Sorvel::StringExtensionMethods::SplitByOneCharacter(work->Pattern()->Onomatopoeia());
    }
    const TestSupport::ShippedWorkRow shipped{"onomatopoeia_sort_puzzle_1_1"};
    OnomatopoeiaSortPuzzle1Controller* work = nullptr;
};

struct StripBoard : Board {
    void Setup(int taskId, int mission = 1, int taskNumber = 2) {
        work = Open<PictureDrag1Controller>("Work/PictureDrag1", shipped, mission, taskId, taskNumber);
        cards = work->Cards();
        labels.clear();
        solution.clear();
        // Strips carry no text, so each is labelled with its own index. All labels differ, which
        // leaves exactly one right order and gives swapEqual nothing to swap.
        for (size_t k = 0; k < cards.size(); ++k) {
            labels.push_back(std::to_string(k));
            solution.push_back(std::to_string(k));
        }
    }
    const WorkPictureDrag1Master& Task(int taskId) {
        const auto rows = WorkPictureDrag1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
        // The table is kept in a member because the returned reference points into its rows. A
        // second call replaces the table, so a reference from an earlier call should not be used
        // after it.
        taskRows = rows;
        return *IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), taskId);
    }
    const TestSupport::ShippedWorkRow shipped{"picture_drag_1_1"};
    PictureDrag1Controller* work = nullptr;
    std::shared_ptr<const MasterTableObject<WorkPictureDrag1Master>> taskRows;
};

TEST(OnomatopoeiaSortPuzzle1, AWrongOrderDoesNothingAndAnyRowThatSpellsTheWordAnswersOnce) {
    SoundWordBoard board;
    SoundLog sounds;
    board.Setup();
    EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
    ASSERT_EQ(board.cards.size(), board.solution.size()) << "one card per character";
    EXPECT_EQ(board.labels, board.solution) << "card k carries character k";
    EXPECT_NE(board.Read(), board.solution) << "never starts spelling the word";

    // The arrows stand midway between neighbouring places.
    const std::vector<NumberCard*> row = board.Row();
    const std::vector<Platform::SpriteRenderer*>& arrows = board.work->Arrows();
    ASSERT_EQ(arrows.size(), row.size() - 1);
    for (size_t k = 0; k < arrows.size(); ++k) {
        const float middle = (row[k]->GetNode()->LocalPosition().x + row[k + 1]->GetNode()->LocalPosition().x) / 2.0f;
        EXPECT_NEAR(arrows[k]->GetNode()->LocalPosition().x, middle, 0.01f) << "arrow " << k;
    }

    ASSERT_TRUE(board.SlideWrong());
    ASSERT_TRUE(board.UntilFree());
    // An answer or a miss might come some frames after the release; checking at once would pass
    // even if one were on its way.
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "a wrong order is no miss and no answer";
    EXPECT_EQ(board.missCount, 0);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT) + sounds.Count(AudioSeam::SeType::IN_CORRECT), 0) << "and no sound";

    board.Sort();
    EXPECT_EQ(board.Read(), board.solution);
    // Where the word repeats a character (most shipped words do), the sort may leave equal cards in
    // each other's places and the row still spells the word.
    const std::set<std::string> distinct(board.solution.begin(), board.solution.end());
    // ざあざあ has two distinct characters on four cards. Row and cards are compared as pointers here,
    // since the labels have just been found equal. A word without repeats has only one right row
    // and skips this.
    if (distinct.size() < board.solution.size()) {
        EXPECT_NE(board.Row(), board.cards) << "equal characters stand for each other";
    }
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    // Comparing the whole list shows that there was one answer and that it was right. Sort may go
    // on sliding after the word is first spelt, so this and the single CORRECT sound also show
    // that the row is not answered again.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 0);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 1);
}

TEST(OnomatopoeiaSortPuzzle1, AHeldCardKeepsTheRowFromBeingJudgedUntilItIsLetGo) {
    SoundWordBoard board;
    board.Setup();
    SCOPED_TRACE(board.work->Pattern()->Onomatopoeia());
    // Swapping equal cards could spell the word before the last slide, and the row would then be
    // answered before the second finger is down.
    const auto moves = board.Moves(false);
    ASSERT_FALSE(moves.empty());
    // Stops one short of the end: the last slide, the one that completes the word, is made below
    // with the other card held.
    for (size_t k = 0; k + 1 < moves.size(); ++k) board.Slide(moves[k].first, moves[k].second);
    // A second finger holds a card that the last slide does not move.
    NumberCard* held = nullptr;
    for (NumberCard* card : board.Row())
        if (card != moves.back().first && card != moves.back().second) held = card;
    ASSERT_NE(held, nullptr);
    // Pressed as pointer 1 and not released, so this card stays down all through the slide that
    // follows.
    Platform::UITestInput::Press(KanaCoreBoard::Screen(KanaCoreBoard::At(held->GetNode())), 1);
    board.engine.Step(2);
    // Without a card that is really held, the empty answers further down would prove nothing about
    // holding.
    ASSERT_TRUE(held->IsDown);

    board.Slide(moves.back().first, moves.back().second);
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "the row is spelt, but a card is still held";

    // Let go where it was pressed, so the order does not change; the release alone has to bring
    // the answer.
    Platform::UITestInput::Release(KanaCoreBoard::Screen(KanaCoreBoard::At(held->GetNode())), 1);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

struct HintCase {
    int mission;
    int taskNumber;
    bool shown;
};

TEST(OnomatopoeiaSortPuzzle1, TheHandShowsOnlyInTheFirstTaskOfTheFirstMissionAndATapStopsItAndKeepsTheOrder) {
    // The second case differs from the first only in the task number and the third only in the
    // mission, so each condition is shown to matter by itself.
    for (const HintCase c : {HintCase{1, 1, true}, HintCase{1, 2, false}, HintCase{2, 1, false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " task " + std::to_string(c.taskNumber));
        SoundWordBoard board;
        // Task ids run on through the missions, five to each: mission 1 task 2 is id 2, and
        // mission 2 task 1 is 1 * 5 + 1 = 6.
        board.Setup(c.mission, (c.mission - 1) * 5 + c.taskNumber, c.taskNumber);
        board.engine.Step(120);
        EXPECT_EQ(board.work->m_dragTutorial->IsPlaying(), c.shown);
        if (!c.shown) continue;

        const Labels before = board.Read();
        board.TapNode(board.Row().back()->GetNode());
        board.engine.Step(DragTest::FramesOf(0.6f));
        EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying()) << "the first touch stops the hand";
        EXPECT_EQ(board.Read(), before) << "a plain tap leaves the order";
        EXPECT_TRUE(board.host->answers.empty());
    }
}

TEST(PictureDrag1, TheStartOrderIsNeverWholeAndWithoutAllOnlyTwoNeighboursAreSwapped) {
    struct Case {
        int column;
        bool isAll;
    };
    for (const Case c : {Case{2, true}, Case{2, false}, Case{4, false}, Case{4, true}, Case{6, false}, Case{6, true}}) {
        SCOPED_TRACE(std::to_string(c.column) + (c.isAll ? " all" : " one swap"));
        std::vector<int> whole(static_cast<size_t>(c.column));
        for (int k = 0; k < c.column; ++k) whole[static_cast<size_t>(k)] = k;
        std::set<std::vector<int>> seen;
        // The order is random, so one draw says little; every one of the 60 has to keep the rules,
        // and together they show whether the order varies.
        for (int draw = 0; draw < 60; ++draw) {
            const std::vector<int> order = PictureDrag1Controller::Shuffle(c.column, c.isAll);
            EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), whole.begin(), whole.end()));
            EXPECT_NE(order, whole);
            seen.insert(order);
            if (c.isAll) continue;
            std::vector<size_t> moved;
            for (size_t k = 0; k < order.size(); ++k)
                if (order[k] != static_cast<int>(k)) moved.push_back(k);
            ASSERT_EQ(moved.size(), 2u);
            EXPECT_EQ(moved[1], moved[0] + 1) << "the swapped strips are neighbours";
        }
        // Two strips have only one order that is not whole, 1 0, so nothing can vary there.
        if (c.column > 2) {
            EXPECT_GT(seen.size(), 1u) << "the order is drawn";
        }
    }
}

TEST(PictureDrag1, StripsCutThePictureAndATouchStopsTheTitleAndTheHandAndPlaysItsSound) {
    StripBoard board;
    SoundLog sounds;
    const int taskId = 1;
    // The first task of the first mission, because the hand has to be playing for the touch to
    // stop it.
    board.Setup(taskId, 1, 1);
    EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
    ASSERT_EQ(static_cast<int>(board.cards.size()), board.Task(taskId).Column());
    EXPECT_NE(board.Read(), board.solution);

    // Strip k shows the k-th cut from the left: equal widths that together make the sample's width.
    const auto* sample = board.work->m_sampleSpriteRenderer.Get();
    const float pictureWidth = sample->sprite()->size().x;
    for (NumberCard* strip : board.cards) {
        const auto* picture = strip->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>();
        ASSERT_NE(picture->sprite(), nullptr);
        // The strip's width times the number of strips must give the picture's: four strips of 2
        // make a picture 8 wide. Multiplying also enlarges rounding errors, hence a wider
        // tolerance than for the collider below.
        EXPECT_NEAR(picture->sprite()->size().x * static_cast<float>(board.cards.size()), pictureWidth, 0.02f);
        EXPECT_NEAR(strip->GetNode()->GetComponentInChildren<Platform::BoxCollider2D>()->size().x, picture->sprite()->size().x, 0.001f);
    }
    board.engine.Step(120);
    ASSERT_TRUE(board.work->m_dragTutorial->IsPlaying());

    // The speech may have been stopped before the touch, so only the increase is tested.
    const int stopsBefore = board.host->title.speechStops;
    const Labels before = board.Read();
    board.TapNode(board.Row().front()->GetNode());
    board.engine.Step(DragTest::FramesOf(0.6f));
    EXPECT_GT(board.host->title.speechStops, stopsBefore) << "a touch stops the title's speech";
    // Counted before the first slide, while the tap is the only touch there has been.
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::POCO), 1);
    EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying());
    EXPECT_EQ(board.Read(), before);

    ASSERT_TRUE(board.SlideWrong());
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "a wrong order is no miss and no answer";
    EXPECT_EQ(board.missCount, 0);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT) + sounds.Count(AudioSeam::SeType::IN_CORRECT), 0);

    board.Sort();
    EXPECT_EQ(board.Read(), board.solution);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 1);
    EXPECT_EQ(board.missCount, 0);
}

// How far the leftmost card goes toward the last place in half a second of a stopped game clock.
float MovedWithTheClockStopped(Board& board) {
    board.engine.Step(120);
    const std::vector<NumberCard*> row = board.Row();
    NumberCard* card = row.front();
    const float from = card->GetNode()->LocalPosition().x;
    // The new place is set directly instead of by a drag, so whatever movement follows is the
    // card's own glide and not a finger's.
    card->SetIndex(static_cast<int>(row.size()) - 1);
    // No frame runs between SetIndex and this line, so the glide gets no time at the normal scale.
    Platform::Time::SetTimeScale(0.0f);
    board.engine.Step(30);
    const float moved = card->GetNode()->LocalPosition().x - from;
    // The time scale is shared by the whole program; left at 0 it would hold up the boards and
    // tests that come after.
    Platform::Time::SetTimeScale(1.0f);
    return moved;
}

// The word cards glide on the unscaled clock, the strips on the scaled one: with the game's time
// stopped only the word cards still move to a new place.
TEST(LanguagePuzzles, AStoppedClockHoldsTheStripsButNotTheWordCards) {
    {
        // The inner block ends this board's life before the strips are set up, so the two never
        // exist together.
        SoundWordBoard words;
        words.Setup();
        EXPECT_GT(MovedWithTheClockStopped(words), 0.5f) << "sound word cards";
    }
    StripBoard strips;
    strips.Setup(2);
    EXPECT_NEAR(MovedWithTheClockStopped(strips), 0.0f, 0.001f) << "picture strips";
}

}  // namespace
}  // namespace MyProject
