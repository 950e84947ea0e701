// Kanji core 7 on its shipped template: word pictures with a gap in each word, kanji cards dragged into
// the gaps through the event system, the reading of every word at the end; and the core run as a work
// row of its kind, its task row read from a small fixture table.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore7::KanjiCore7Controller;
using KanaCoreTest::KanaCoreBoard;

// Fills the board with kanji and word pairs, drags cards to gap positions and watches the miss
// counter, the card positions and the host's answers. A word has a slot index and a card has its
// own index, and the two differ because the cards are mixed; SlotOfCard links them, and CardOf is
// its inverse. Misses reach the fixture through a recorder's callback, while the final right
// answer is read from the host. The last tests start the same core through a task table instead of
// direct arguments, which also exercises the checks on that table.
constexpr const char* kTemplate = "Work/Common/KanjiCore7/KanjiCore7";

struct Board : KanjiDragTest::Board {
    void Setup(const std::vector<std::string>& kanjis, const std::vector<std::string>& words, int choices) {
        core = Place<KanjiCore7Controller>(kTemplate);
        Await(core->SetupAsync(SetupData(), kanjis, words, choices));
    }
    // Hands the task back unawaited, so that one test can take its result and another can expect
    // it to be refused.
    Platform::Task<> SetupAsRow(const char* tasks, int choices, int taskId) {
        core = Place<KanjiCore7Controller>(kTemplate);
        return KanjiDragTest::Board::SetupAsRow(core, "KanjiCore7", "KanjiCore7", tasks, taskId, {{"choices", choices}});
    }
    int Choices() const { return static_cast<int>(core->WordTexts().size()); }
    DraggableKanjiRubyCard* Card(int j) const { return core->m_draggableKanjiRubyCards[static_cast<size_t>(j)].Get(); }
    // The card made from slot's word.
    int CardOf(int slot) const {
        // The order of the cards changes between set-ups, so the card is searched by the slot it
        // was made from.
        for (int j = 0; j < Choices(); ++j)
            if (core->SlotOfCard(j) == slot) return j;
        // The failure is recorded and 0 is returned, a valid index, so the test can run on to its
        // other checks.
        ADD_FAILURE() << "no card for slot " << slot;
        return 0;
    }
    glm::vec2 Gap(int slot) const { return At(core->m_dropComponents[static_cast<size_t>(slot)]->GetNode()); }
    // The half second of frames lets a card settle or travel back before a test reads its
    // position.
    void Drop(int card, int slot) {
        DragTo(At(Card(card)->GetNode()), Gap(slot));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    std::vector<std::string> ShownWords() const {
        std::vector<std::string> words;
        for (int i = 0; i < Choices(); ++i) words.push_back(core->WordOf(i).KanjiWord());
        return words;
    }

    KanjiCore7Controller* core = nullptr;
    int missCount = 0;
    // The callback writes to missCount through this, so the member stands after missCount: it is
    // built later and destroyed earlier, and never counts into a dead field.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiCore7, EachWordShowsItsPiecesWithTheKanjisFirstOccurrenceLeftOutUnderTheDropPlace) {
    struct Case {
        std::vector<std::string> kanjis;
        std::vector<std::string> words;
    };
    // 日よう日 and its like hold the kanji twice at most: for 日 the first piece becomes the gap and
    // the last one must stay readable.
    for (const Case& c : {Case{{"月", "火"}, {"月よう日", "火山"}}, Case{{"日", "山", "水"}, {"日よう日", "ふじ山", "水"}},
                          Case{{"月", "火", "水", "木"}, {"月よう日", "火山", "水よう日", "木"}}}) {
        const int choices = static_cast<int>(c.words.size());
        SCOPED_TRACE(choices);
        Board board;
        board.Setup(c.kanjis, c.words, choices);
        ASSERT_EQ(board.Choices(), choices);
        const std::vector<std::string> shown = board.ShownWords();
        // Compared as sets, since the pictures need not stand in the order the words were given.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), std::set<std::string>(c.words.begin(), c.words.end()));
        for (int i = 0; i < choices; ++i) {
            const KanjiWordMaster& word = board.core->WordOf(i);
            // kanjis and words are parallel lists. A shown 火山 is found at index 1 of the first
            // case, so its gap has to be kanjis[1], 火.
            const std::string kanji = c.kanjis[static_cast<size_t>(std::find(c.words.begin(), c.words.end(), word.KanjiWord()) - c.words.begin())];
            const std::vector<Platform::TextMesh*>& texts = board.core->WordTexts()[static_cast<size_t>(i)];
            ASSERT_EQ(texts.size(), word.KanjiRubyDatas().size()) << word.KanjiWord();
            int gaps = 0;
            for (size_t k = 0; k < texts.size(); ++k) {
                // The text left out is switched off, not emptied, so its node still has a position
                // the drop place can be compared with.
                const bool isGap = !texts[k]->GetNode()->ActiveSelf();
                if (isGap) {
                    ++gaps;
                    EXPECT_EQ(word.KanjiRubyDatas()[k].Kanji().value_or(""), kanji) << word.KanjiWord();
                    EXPECT_LT(glm::distance(KanaCoreBoard::At(texts[k]->GetNode()), board.Gap(i)), 1e-3f) << "the drop place covers the gap";
                } else {
                    EXPECT_NE(texts[k]->text().find(word.KanjiRubyDatas()[k].Kanji().value_or("?")), std::string::npos) << word.KanjiWord();
                }
            }
            EXPECT_EQ(gaps, 1) << word.KanjiWord() << ": only the first occurrence is left out";
        }
        // Slots past the number of words must be hidden: with two words, slots 0 and 1 are active
        // and the rest are not.
        for (size_t s = 0; s < board.core->m_slots.size(); ++s)
            EXPECT_EQ(board.core->m_slots[s]->ActiveSelf(), static_cast<int>(s) < choices) << "slot " << s;
        const WorkTitle title = WorkKindTitle::Of("KanjiCore7", "word");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_TRUE(board.host->answers.empty());
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST(KanjiCore7, FromThreeWordsOnTheCardsNeverStandInThePictureOrder) {
    // The word list has four entries in both cases, so the run with 3 also shows that a surplus
    // word is left unused.
    for (int choices : {3, 4}) {
        // A plain shuffle of three cards gives the picture order once in six, so twelve rounds
        // would meet it about nine times in ten. A single round would prove little.
        for (int round = 0; round < 12; ++round) {
            Board board;
            board.Setup({"月", "火", "水", "木"}, {"月よう日", "火山", "水よう日", "木"}, choices);
            bool inOrder = true;
            // Stays true only if card j belongs to slot j throughout; one card out of place is
            // enough to pass.
            for (int j = 0; j < choices; ++j) inOrder = inOrder && board.core->SlotOfCard(j) == j;
            EXPECT_FALSE(inOrder) << choices << " choices, round " << round;
        }
    }
}

TEST(KanjiCore7, ACardOnAnotherWordsGapIsOneMissAndGoesBackEvenWhenItShowsTheSameKanjiAndReading) {
    // 火山 and 火よう日 both read their 火 as か: the two cards look alike but each fits its own word.
    Board board;
    board.Setup({"火", "火"}, {"火山", "火よう日"}, 2);
    // The card made for slot 0 is dropped on gap 1. Its kanji would look right there, so only the
    // word it was made from can tell it apart.
    const int card = board.CardOf(0);
    // Read before the first drag, as the place the card must return to and the start of the later
    // drag.
    const glm::vec2 home = KanaCoreBoard::At(board.Card(card)->GetNode());
    board.Drop(card, 1);
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(board.Card(card)->GetNode()), home), 1e-3f) << "the card goes back";
    board.Drop(card, 1);
    EXPECT_EQ(board.missCount, 2) << "a second wrong drop is a second miss";
    board.DragTo(home, {0.0f, 3.8f});
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 2) << "a card let go over no gap is no miss";
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore7, ARightCardStaysRedInItsGapTheLastOneReadsTheWordsAndAnswersOnce) {
    Board board;
    board.Setup({"月", "火", "水"}, {"月よう日", "火山", "水よう日"}, 3);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const int j = board.CardOf(slot);
        board.Drop(j, slot);
        EXPECT_EQ(board.missCount, 0);
        const glm::vec2 settled = KanaCoreBoard::At(board.Card(j)->GetNode());
        EXPECT_LT(glm::distance(settled, board.Gap(slot)), 1e-3f);
        // The card's one active text is its kanji (the inactive template is not drawn).
        const std::vector<Platform::TextMesh*> kanji = board.Card(j)->GetNode()->GetComponentsInChildren<Platform::TextMesh>();
        ASSERT_EQ(kanji.size(), 1u);
        EXPECT_EQ(kanji[0]->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
        // The last slot is left out because filling it starts the reading and the answer, which
        // are checked after the loop.
        if (slot < 2) {
            EXPECT_FALSE(TapBlocker::IsBlock()) << "a gap before the last frees the taps at once";
            EXPECT_TRUE(board.host->answers.empty());
        }
    }
    board.ExpectReadThenAnsweredOnce();
}

TEST(KanjiCore7, TwoSlotsOfTheSameWordTakeEitherCardSoTheTaskCanEnd) {
    // Bound by slot alone, the second card of a twice-asked word would fit only the filled gap.
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        Board board;
        board.Setup({"火", "火"}, {"火山", "火山"}, 2);
        board.Drop(first, 1);
        board.Drop(1 - first, 0);
        EXPECT_EQ(board.missCount, 0);
        // The words are read before the answer comes, so the wait is given its own limit of 2400.
        ASSERT_TRUE(board.UntilAnswers(1, 2400));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    }
}

TEST(KanjiCore7, TappingAPictureReadsItsWordAndAnswersNothing) {
    Board board;
    board.Setup({"月", "火"}, {"月よう日", "火山"}, 2);
    const int before = board.host->stops;
    board.TapNode(board.core->m_spriteButtons[0]->GetNode());
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_EQ(board.missCount, 0);
}

TEST(KanjiCore7, WhatTheTemplateOrTheKanjiWordTableCannotShowFailsTheSetupNamingIt) {
    struct Case {
        std::vector<std::string> kanjis;
        std::vector<std::string> words;
        int choices;
        const char* named;
    };
    // In turn: more words than the template has slots, lists of unequal length, a reading given
    // where the table's kanji word is needed, and 水よう日 paired with 火, which it does not hold.
    for (const Case& c : {Case{{"月", "火", "水", "木", "山"}, {"月よう日", "火山", "水よう日", "木", "ふじ山"}, 5, "no room for 5"},
                          Case{{"月"}, {"月よう日", "火山"}, 2, "1 kanji and 2 words"},
                          Case{{"月", "火"}, {"月よう日", "かざん"}, 2, "かざん"},
                          Case{{"月", "火"}, {"月よう日", "水よう日"}, 2, "水よう日"}}) {
        SCOPED_TRACE(c.named);
        Board board;
        auto* core = board.Place<KanjiCore7Controller>(kTemplate);
        board.ExpectRefused(core->SetupAsync(board.SetupData(), c.kanjis, c.words, c.choices), {"kanji core 7", c.named});
    }
}

TEST(KanjiCore7, AsAWorkRowItShowsTheFirstWordsOfItsTaskRowAsManyAsTheRowsChoices) {
    struct Case {
        int choices;
        int taskId;
        std::set<std::string> words;
    };
    // The first two cases use the same task row with 3 and 2 choices, so the number of words shown
    // comes from the row's parameter and not from the length of the task.
    for (const Case& c : {Case{3, 1, {"月よう日", "火山", "水よう日"}}, Case{2, 1, {"月よう日", "火山"}}, Case{2, 2, {"火山", "火よう日"}}}) {
        SCOPED_TRACE(c.choices);
        Board board;
        board.SetupAsRow("Master/kanji_core_7_test_tasks", c.choices, c.taskId).GetResult();
        const std::vector<std::string> shown = board.ShownWords();
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), c.words);
        EXPECT_EQ(board.host->title.text, WorkKindTitle::Of("KanjiCore7", "word").text);
    }
}

TEST(KanjiCore7, AsAWorkRowATaskTableWithAWordThatDoesNotHoldItsKanjiIsRefusedNamingTableAndTask) {
    Board board;
    // Task 1 is the one asked for, yet the refusal names task 3: the whole table is checked, not
    // just the row about to be shown.
    board.ExpectTableRefused(board.SetupAsRow("Master/kanji_core_7_test_bad_tasks", 2, 1), {"kanji_core_7_test_bad_tasks", "task 3", "水よう日"});
}

}  // namespace
}  // namespace MyProject
