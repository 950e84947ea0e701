// Kanji core 6 on its shipped template with words of the shipped kanji word table: the kanji, the
// pictures labelled in hiragana, and the child's taps through to the host's answer.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiChoiceCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore6::KanjiCore6Controller;

// Sets up the controller with a kanji, a right word and a pool of rows, taps its picture buttons
// and compares the choices, checkmarks, colours and the host's answers. Rows are handled as
// pointers into the word table, so the right choice is found by comparing addresses, not text. The
// places of the pictures vary between set-ups, so the tests ask the board for the index of the
// right or a wrong one before tapping. Tapping does not wait, which lets a test look at the board
// while an answer is still running.
const KanjiWordMaster* Word(const std::string& word) { return &KanjiChoiceCoreTest::Word(word); }

// Keeps the order and any duplicates of the names. The pointers are borrowed from the table and
// not owned.
std::vector<const KanjiWordMaster*> Words(const std::vector<std::string>& words) {
    std::vector<const KanjiWordMaster*> rows;
    for (const std::string& w : words) rows.push_back(Word(w));
    return rows;
}

struct Board : KanaCoreTest::KanaCoreBoard {
    KanjiCore6Controller* Place() { return core = KanaCoreBoard::Place<KanjiCore6Controller>("Work/Common/KanjiCore6/KanjiCore6"); }
    void Setup(const std::string& kanji, const std::string& correct, const std::vector<std::string>& pool) {
        Place();
        Await(core->SetupAsync(SetupData(), kanji, *Word(correct), Words(pool)));
    }
    // Equals the number of rows when the right word is not among the choices; at() in TapChoice
    // then throws.
    int CorrectIndex() const {
        const auto& rows = core->KanjiWordMasters();
        return static_cast<int>(std::find(rows.begin(), rows.end(), Word(correctWord)) - rows.begin());
    }
    // Index 0 serves unless the right picture stands there, then 1. This needs at least two
    // choices.
    int WrongIndex() const { return CorrectIndex() == 0 ? 1 : 0; }
    // Returns without waiting for free taps; a test that needs the settled board calls UntilFree
    // itself.
    void TapChoice(int index) { TapNode(core->SpriteButtons().at(static_cast<size_t>(index))->GetNode()); }
    static bool CheckmarkShown(const Platform::Component* button) { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }

    KanjiCore6Controller* core = nullptr;
    // CorrectIndex searches for this word and Setup does not change it, so tests that use the
    // index pass 花火 as the right word.
    std::string correctWord = "花火";
};

TEST(KanjiCore6, ThreeWrongPicturesBesideTheRightOneEachLabelledInHiraganaUnderTheCoresTitle) {
    struct Case {
        std::vector<std::string> pool;
        size_t choices;
    };
    // The pool may hold the right row itself: it is never a wrong choice. A small pool gives fewer pictures.
    // A pool of the right row alone leaves it the one picture.
    for (const Case& c : {Case{{"花火", "雨", "月", "犬", "山", "川"}, 4}, Case{{"雨", "花火"}, 2}, Case{{"雨", "月"}, 3}, Case{{"花火"}, 1}, Case{{}, 1}}) {
        SCOPED_TRACE(c.choices);
        Board board;
        board.Setup("火", "花火", c.pool);
        const auto& rows = board.core->KanjiWordMasters();
        ASSERT_EQ(rows.size(), c.choices);
        // Exactly one, even where the pool lists 花火 as well: a second copy would be a right
        // picture treated as a wrong choice.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), Word("花火")), 1);
        EXPECT_EQ(board.core->SpriteButtons().size(), c.choices);
        for (size_t i = 0; i < rows.size(); ++i) {
            // 花火 is allowed by name because it is passed separately and may be missing from the
            // pool, as in the case of 雨 and 月.
            const bool offered = rows[i]->KanjiWord() == "花火" || std::find(c.pool.begin(), c.pool.end(), rows[i]->KanjiWord()) != c.pool.end();
            EXPECT_TRUE(offered) << rows[i]->KanjiWord();
            const auto* label = board.core->SpriteButtons()[i]->GetNode()->Find("Label")->GetComponent<Platform::TextMesh>();
            EXPECT_EQ(label->text(), rows[i]->HiraganaWord());
        }
        EXPECT_EQ(board.core->m_kanjiButton->Text()->text(), "火");
        const WorkTitle title = WorkKindTitle::Of("KanjiCore6");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_TRUE(board.host->answers.empty());
    }
}

TEST(KanjiCore6, TheRightPictureIsAtEveryPlaceInTurn) {
    std::set<int> places;
    // Stops as soon as four places have been seen. If the places are equally likely, the chance
    // that 40 runs miss one of them is about 4 in 100,000, so a failure points to the placing and
    // not to bad luck.
    for (int run = 0; run < 40 && places.size() < 4; ++run) {
        Board board;
        board.Setup("火", "花火", {"雨", "月", "犬", "山"});
        places.insert(board.CorrectIndex());
    }
    EXPECT_EQ(places.size(), 4u);
}

TEST(KanjiCore6, AWrongTapIsOneMissAndChangesNothingTheRightOneMarksTheKanjiAndAnswers) {
    Board board;
    board.Setup("火", "花火", {"雨", "月", "犬"});
    const auto& buttons = board.core->SpriteButtons();
    const int wrong = board.WrongIndex();
    // The same wrong picture is tapped twice and must count twice, so a miss does not disable its
    // button. The loop variable doubles as the expected number of misses.
    for (int tap = 1; tap <= 2; ++tap) {
        board.TapChoice(wrong);
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.Answers(false), tap);
        EXPECT_EQ(board.Answers(true), 0);
    }
    for (const SpriteButtonWithCheckmark* button : buttons) EXPECT_FALSE(Board::CheckmarkShown(button));
    EXPECT_NE(board.core->m_kanjiButton->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));

    // No UntilFree here: the next checks are about the time between the right tap and the answer,
    // when the marks are shown and taps are blocked.
    board.TapChoice(board.CorrectIndex());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(Board::CheckmarkShown(buttons[static_cast<size_t>(board.CorrectIndex())]));
    EXPECT_EQ(board.core->m_kanjiButton->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    // The block must swallow this tap, otherwise a third miss would slip in before the right
    // answer.
    board.TapChoice(wrong);
    EXPECT_EQ(board.Answers(false), 2) << "a tap while the answer runs does nothing";
    // Three in total: the two misses from the loop and the one right answer.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(board.UntilFree());
}

TEST(KanjiCore6, TappingTheKanjiReadsAWordAndDoesNotAnswer) {
    Board board;
    board.Setup("火", "花火", {"雨", "月"});
    const int before = board.host->stops;
    board.TapNode(board.core->m_kanjiButton->GetNode());
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    // Lets time pass so that a delayed answer or a block left behind by the reading would be
    // noticed.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(KanjiCore6, ARightWordWithoutTheKanjiOrAWrongWordWithItFailsTheSetupNamingIt) {
    struct Case {
        const char* kanji;
        const char* correct;
        std::vector<std::string> pool;
        const char* named;
    };
    // 花火 does not hold 水, so it cannot be the right word. In the second case the pool's 花 holds
    // the asked kanji itself and would be a second right picture; 雨 before it is fine.
    for (const Case& c : {Case{"水", "花火", {"雨", "月"}, "花火"}, Case{"花", "花火", {"雨", "花"}, "花"}}) {
        SCOPED_TRACE(c.named);
        Board board;
        KanjiChoiceCoreTest::ExpectRefused(board, board.Place()->SetupAsync(board.SetupData(), c.kanji, *Word(c.correct), Words(c.pool)),
                                           {"kanji core 6", c.named});
    }
}

}  // namespace
}  // namespace MyProject
