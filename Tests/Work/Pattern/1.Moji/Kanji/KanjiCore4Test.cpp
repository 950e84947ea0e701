// Kanji core 4 on its shipped template with words of the shipped kanji word table: the letter buttons,
// the reading's line of circles and the child spelling the reading letter by letter.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiChoiceCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore4/KanjiCore4Controller.h"

namespace MyProject {
namespace {

using KanjiCore::KanjiCore4::KanjiCore4Controller;

using KanjiChoiceCoreTest::Word;

// Builds a board, sets the controller up with two word rows and drives it by tapping nodes, then
// compares its letters, line of text, current index and the host's answers. Expected values come
// from the word row's reading, split here into single letters, so they follow the table. The
// board's fixture remembers which buttons it has tapped, because a reading such as しんりん needs two
// different ん buttons. Place has to run before the other helpers, as it sets the core pointer they
// use.
std::vector<std::string> Letters(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text); }

struct Board : KanaCoreTest::KanaCoreBoard {
    KanjiCore4Controller* Place() { return core = KanaCoreBoard::Place<KanjiCore4Controller>("Work/Common/KanjiCore4/KanjiCore4"); }
    // The core gets the kanji word as text, its table row, and the row of the other word that
    // wrong letters are drawn from.
    void Setup(const std::string& word, const std::string& other) {
        Place();
        Await(core->SetupAsync(SetupData(), word, Word(word), Word(other)));
    }
    // A button of the letter that has not been tapped yet.
    int UntappedButtonOf(const std::string& letter) const {
        // A letter may have several buttons, so this returns the lowest index not yet in tapped.
        // For しんりん the first call for ん gives one button and, after Tap, the next call gives the
        // other.
        const auto& letters = core->Hiraganas();
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i] == letter && !tapped.count(static_cast<int>(i))) return static_cast<int>(i);
        // The failure is recorded without stopping the test. The -1 turns into a huge index in
        // Tap, where at() throws, so no other button is tapped by mistake.
        ADD_FAILURE() << "no untapped button of " << letter;
        return -1;
    }
    // Ignores tapped and gives the first button of the letter, so it suits letters that occur
    // once, such as り in しんりん. An absent letter throws.
    int ButtonOf(const std::string& letter) const {
        const auto& letters = core->Hiraganas();
        const auto at = std::find(letters.begin(), letters.end(), letter);
        if (at == letters.end()) throw Platform::KeyNotFoundException(letter);
        return static_cast<int>(at - letters.begin());
    }
    void Tap(int index) {
        // A wrong or out-of-order tap is recorded too: the set tells which buttons were touched,
        // not which letters were placed.
        tapped.insert(index);
        TapNode(core->CharacterButtons().at(static_cast<size_t>(index))->GetNode());
        // The wait lets the next check or tap see the settled board. A failed ASSERT leaves this
        // helper only, and the calling test runs on.
        ASSERT_TRUE(UntilFree());
    }
    // The raw text, colour tags included, which is why the tests compare it with tagged strings.
    std::string Line() const { return core->m_hiraganaWordText->text(); }

    KanjiCore4Controller* core = nullptr;
    std::set<int> tapped;
};

TEST(KanjiCore4, TheReadingsLettersAndWrongOnesOfTheOtherWordMakeFiveButtonsUnderARowOfCircles) {
    // The counts follow from the readings: 山 is やま, so two letters plus は, な, び make five, while
    // 百円 is ひゃくえん, five letters already with the small ゃ counted as one.
    struct Case {
        const char* word;
        const char* other;
        size_t buttons;
    };
    // Two letters take three wrong ones; five or six take none; a letter the reading repeats has a
    // button each time, and so has a letter the other word repeats (みみ gives two: four buttons).
    for (const Case& c : {Case{"山", "花火", 5}, Case{"学校", "花火", 5}, Case{"森林", "貝", 5}, Case{"百円", "花火", 5},
                          Case{"町たんけん", "花火", 6}, Case{"山", "耳", 4}}) {
        SCOPED_TRACE(c.word);
        Board board;
        board.Setup(c.word, c.other);
        const std::vector<std::string> reading = Letters(Word(c.word).HiraganaWord());
        // A copy, because the loop below erases from it while the core's own list must stay whole.
        std::vector<std::string> letters = board.core->Hiraganas();
        ASSERT_EQ(letters.size(), c.buttons);
        ASSERT_EQ(board.core->CharacterButtons().size(), c.buttons);
        for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(board.core->CharacterButtons()[i]->Text()->text(), letters[i]);
        // Takes one button away for each letter of the reading, so both ん of しんりん must be found.
        // What is left over in letters is the wrong ones.
        for (const std::string& letter : reading) {
            const auto at = std::find(letters.begin(), letters.end(), letter);
            ASSERT_NE(at, letters.end()) << letter;
            letters.erase(at);
        }
        const std::vector<std::string> other = Letters(Word(c.other).HiraganaWord());
        for (const std::string& wrong : letters) {
            EXPECT_NE(std::find(other.begin(), other.end(), wrong), other.end()) << wrong;
            EXPECT_EQ(std::find(reading.begin(), reading.end(), wrong), reading.end()) << wrong;
            // Counting matters for 耳: みみ may give two み buttons, but a third would fail.
            EXPECT_LE(std::count(letters.begin(), letters.end(), wrong), std::count(other.begin(), other.end(), wrong))
                << "a wrong letter as often as the other word has it";
        }
        // The circle of the letter to be spelled next is coloured and the others are plain, so やま
        // starts as one tagged circle and one untagged.
        std::string line = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
        for (size_t i = 1; i < reading.size(); ++i) line += "○";
        EXPECT_EQ(board.Line(), line);
        const WorkTitle title = WorkKindTitle::Of("KanjiCore4");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiCore4, AReadingThatRepeatsALetterIsSpelledToItsEndAndAnswered) {
    struct Case {
        const char* word;
        const char* other;
    };
    // The first case has a wrong letter among its buttons, the second has six right ones and none
    // wrong.
    for (const Case& c : {Case{"森林", "貝"}, Case{"町たんけん", "花火"}}) {
        SCOPED_TRACE(c.word);
        Board board;
        board.Setup(c.word, c.other);
        const std::vector<std::string> reading = Letters(Word(c.word).HiraganaWord());
        for (size_t i = 0; i < reading.size(); ++i) {
            // ButtonOf would find the ん already placed the second time, and the index would not
            // move on.
            board.Tap(board.UntappedButtonOf(reading[i]));
            // The last letter completes the word, so the finished line and the answer are checked
            // after the loop in place of the index.
            if (i + 1 < reading.size()) {
                EXPECT_EQ(board.core->CurrentIndex(), static_cast<int>(i + 1)) << reading[i];
            }
        }
        // An exact match: neither a circle nor a colour tag may remain once the word is spelled.
        EXPECT_EQ(board.Line(), Word(c.word).HiraganaWord());
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    }
}

TEST(KanjiCore4, APlacedLettersButtonRepeatsWithoutAMissARightLetterOutOfOrderIsOne) {
    Board board;
    board.Setup("森林", "貝");
    const int shi = board.UntappedButtonOf("し");
    board.Tap(shi);
    ClickableCharacterText* placed = board.core->CharacterButtons()[static_cast<size_t>(shi)];
    EXPECT_TRUE(placed->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_EQ(placed->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    // rfind from position 0 is a starts-with test: the placed letter stands first, without a tag
    // before it, and circles may follow.
    EXPECT_EQ(board.Line().rfind("し", 0), 0u) << board.Line();

    board.Tap(shi);
    EXPECT_TRUE(board.host->answers.empty()) << "a repeat counts nothing";
    EXPECT_EQ(board.core->CurrentIndex(), 1);
    // り belongs to しんりん but is its third letter. With the index at 1 the core expects ん, so this
    // is a miss and the index stays.
    board.Tap(board.ButtonOf("り"));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(board.core->CurrentIndex(), 1);
    const std::vector<std::string> reading = Letters(Word("森林").HiraganaWord());
    const auto& letters = board.core->Hiraganas();
    // Looks for a button whose letter the reading lacks. Four letters of しんりん leave one of the
    // five buttons for a letter of 貝.
    const auto wrong = std::find_if(letters.begin(), letters.end(),
                                    [&](const std::string& l) { return std::find(reading.begin(), reading.end(), l) == reading.end(); });
    ASSERT_NE(wrong, letters.end());
    board.Tap(static_cast<int>(wrong - letters.begin()));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "a wrong letter is a miss";
    // Two misses have not moved the index, so the ん due at index 1 is still accepted and brings it
    // to 2.
    board.Tap(board.UntappedButtonOf("ん"));
    EXPECT_EQ(board.core->CurrentIndex(), 2);
}

TEST(KanjiCore4, TappingTheKanjiReadsTheWordAndDoesNotAnswer) {
    Board board;
    board.Setup("山", "花火");
    // The set-up may have counted stops already, so only the rise after the tap tells anything.
    const int before = board.host->stops;
    board.TapNode(board.core->m_kanjiButton->GetNode());
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    // Thirty steps give an answer that came late the time to show up before its absence is
    // checked.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_EQ(board.core->CurrentIndex(), 0);
}

TEST(KanjiCore4, AReadingOfMoreLettersThanTheLayoutHoldsFailsTheSetupNamingTheWord) {
    for (const char* word : {"五千円さつ", "一万円さつ"}) {
        SCOPED_TRACE(word);
        // Makes sure the reading is still too long, ごせんえんさつ having seven letters; with a shorter
        // one the refusal below would not be due.
        ASSERT_GT(Letters(Word(word).HiraganaWord()).size(), 6u);
        Board board;
        KanjiChoiceCoreTest::ExpectRefused(board, board.Place()->SetupAsync(board.SetupData(), word, Word(word), Word("花火")),
                                           {std::string("kanji core 4: ") + word, "over 6 kana"});
    }
}

}  // namespace
}  // namespace MyProject
