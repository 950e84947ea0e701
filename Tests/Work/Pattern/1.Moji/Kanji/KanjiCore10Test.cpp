// Kanji core 10 on its shipped template: the word's picture, the word with one kanji behind the circle,
// and three kanji buttons of which the child taps the one for the circle.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore10/KanjiCore10Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore10::KanjiCore10Controller;
using KanjiCircleTest::IsRed;

// Sets up the core with a kanji, a pool of wrong kanji and a word's row, taps buttons found by
// their text, then compares the marks on screen and the answers the host received. WordRow throws
// for a word without a row, so the missing word is named instead of a null pointer being used.
// Set-ups meant to succeed go through Board::Setup, which awaits them; those meant to fail are
// passed as tasks to ExpectRefused, which reads the exception. Each Setup places a core anew, so
// buttons and texts must be fetched again after it.
const KanjiWordMaster& WordRow(const std::string& word) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!row) throw Platform::KeyNotFoundException(word + " has no kanji_word row");
    return *row;
}

struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(const std::string& kanji, const std::vector<std::string>& incorrect, const std::string& word) {
        core = Place<KanjiCore10Controller>("Work/Common/KanjiCore10/KanjiCore10");
        Await(core->SetupAsync(SetupData(), kanji, incorrect, WordRow(word)));
    }
    // When no button shows the text, this records a failure and returns null, which must not go on
    // to Tap.
    ClickableCharacterText* ButtonOf(const std::string& text) const { return KanjiCircleTest::ButtonOf(core->Buttons(), text); }
    void Tap(ClickableCharacterText* button) { TapNode(button->GetNode()); }
    // Needs a finished Setup, since `core` is null before it.
    const KanjiRubyWordText& Word() const { return *core->m_kanjiRubyWordText.Get(); }

    KanjiCore10Controller* core = nullptr;
};

TEST(KanjiCore10, TheFirstOccurrenceHidesAndThreeButtonsOfferItBesideTwoOtherKanjiUnderTheCoresTitle) {
    struct Case {
        const char* kanji;
        std::vector<std::string> incorrect;
        const char* word;
        // Position of the first occurrence in the word's texts: 火 is at 1 in 花火; 日 is at 0 and 3
        // in 日よう日, so 0 is expected.
        int hideIndex;
    };
    const std::vector<Case> cases{
        {"火", {"水", "木", "土"}, "花火", 1},
        // The right kanji in the pool is never offered a second time; the pool's repeat may come twice.
        {"日", {"日", "月", "月"}, "日よう日", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Board board;
        board.Setup(c.kanji, c.incorrect, c.word);
        // Compares the text objects, not their strings; in 日よう日 a string comparison could not tell
        // the first 日 from the last.
        EXPECT_EQ(board.Word().HideText(), board.Word().Texts().at(static_cast<size_t>(c.hideIndex)));
        EXPECT_FALSE(board.Word().HideText()->Enabled());
        std::vector<std::string> shown;
        std::set<Platform::Node*> places;
        for (ClickableCharacterText* b : board.core->Buttons()) {
            shown.push_back(b->Text()->text());
            EXPECT_TRUE(b->GetNode()->ActiveInHierarchy());
            places.insert(b->GetNode());
        }
        // One right kanji and two wrong ones.
        ASSERT_EQ(shown.size(), 3u);
        // In the second case the pool 日, 月, 月 loses its 日, which leaves both 月: the buttons are 日,
        // 月, 月 and 日 still counts once.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.kanji), 1);
        for (const std::string& k : shown)
            EXPECT_TRUE(k == c.kanji || std::find(c.incorrect.begin(), c.incorrect.end(), k) != c.incorrect.end()) << k;
        const WorkTitle title = WorkKindTitle::Of("KanjiCore10");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_TRUE(board.host->answers.empty());
        // The child can tap as soon as the set-up is done.
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST(KanjiCore10, NoLayoutTheTasksDrawLetsTwoButtonsCoverEachOther) {
    Board board;
    // The layouts are dealt from one deck: a dozen tasks go through every layout of three buttons.
    for (int task = 0; task < 12; ++task) {
        // Two wrong kanji are the smallest pool the core takes, so all three texts are the same in
        // every task and only the layout varies.
        board.Setup("火", {"水", "木"}, "花火");
        KanjiCircleTest::ExpectApart(board.core->Buttons());
    }
}

TEST(KanjiCore10, AWrongKanjiIsOneMissEachTimeAndChangesNothing) {
    Board board;
    board.Setup("火", {"水", "木"}, "花火");
    ClickableCharacterText* wrong = board.ButtonOf("水");
    // The expected list grows with the taps: one false after the first, two after the second.
    for (int tap = 1; tap <= 2; ++tap) {
        board.Tap(wrong);
        // The second tap has to wait for this, because a tap while the blocker is up does nothing.
        EXPECT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(tap), false));
    }
    EXPECT_FALSE(IsRed(wrong->Text()));
    EXPECT_FALSE(wrong->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_TRUE(board.Word().CircleText()->GetNode()->ActiveSelf()) << "the circle stays";
    EXPECT_FALSE(board.Word().HideText()->Enabled());
}

TEST(KanjiCore10, TheRightKanjiTurnsRedFillsTheCircleAndAnswersOnceAfterTheWordIsRead) {
    Board board;
    board.Setup("火", {"水", "木"}, "花火");
    ClickableCharacterText* right = board.ButtonOf("火");
    // No UntilFree here: the marks must already show while the blocker is up and before the answer
    // is sent.
    board.Tap(right);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(IsRed(right->Text()));
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board.Word().CircleText()->GetNode()->ActiveSelf());
    EXPECT_TRUE(IsRed(board.Word().HideText()));
    // A wrong kanji on purpose: if this tap got through, it would add a false to the list.
    board.Tap(board.ButtonOf("水"));
    EXPECT_TRUE(board.host->answers.empty()) << "a tap while the answer runs does nothing";

    ASSERT_TRUE(board.UntilAnswers(1));
    // Exactly one entry also shows that the blocked tap was not kept and played later.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_TRUE(board.UntilFree());
}

TEST(KanjiCore10, AWordWithoutTheKanjiOrTooFewWrongKanjiFailsTheSetupNamingTheCore) {
    struct Case {
        const char* kanji;
        std::vector<std::string> incorrect;
        const char* word;
        const char* named;
    };
    // The second pool has two entries, but 火 is the right kanji and does not count, so only 水 is
    // left. The first case has enough wrong kanji and fails on the word alone.
    const std::vector<Case> cases{
        {"水", {"火", "木"}, "花火", "does not hold 水"},
        {"火", {"火", "水"}, "花火", "fewer than two wrong kanji"},
        {"火", {}, "花火", "fewer than two wrong kanji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Board board;
        auto* core = board.Place<KanjiCore10Controller>("Work/Common/KanjiCore10/KanjiCore10");
        // Not awaited through Board::Setup, as the task is needed to get at its exception. 花火 has
        // a row, so the failure comes from the core and not from WordRow.
        auto setup = core->SetupAsync(board.SetupData(), c.kanji, c.incorrect, WordRow(c.word));
        // Both parts must stand in the same message: which core refused, and why.
        KanjiCircleTest::ExpectRefused(board, std::move(setup), {"kanji core 10", c.named});
    }
}

}  // namespace
}  // namespace MyProject
