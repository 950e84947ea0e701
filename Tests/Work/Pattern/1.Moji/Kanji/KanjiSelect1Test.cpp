// The picture for a kanji word: the rows' load check, the pictures a row gives, the word asked without
// repeats in a work scene, and the taps judged on the shipped template.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnAFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSelect/KanjiSelect1/KanjiSelect1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiSelect::KanjiSelect1::KanjiSelect1Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// The table path here has to stay the same as the one Fixture supplies, and the id "t" the same as
// the one the tests hand to RowBoard and Row.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiSelect1",
    "tables": {"tasks": "Master/select_fixture"}, "title": {"text": "t", "voices": []}}]})";

// The words text is pasted unescaped into column c of the only task, so it has to be a JSON array
// already: `["山", "川"]` gives `"c": ["山", "川"]`.
KanjiRowFixture Fixture(const std::string& words) {
    return KanjiRowFixture({"moji_kanji_own_a.json"}, kRows, {{"Master/select_fixture", R"([{"a": 1, "b": ["山"], "c": )" + words + R"(, "d": [], "e": []}])"}});
}

// The check runs inside SetupAsync, so each case is set up on a new fixture and board. The setup
// is brought to its end with Finish, not awaited, which leaves a refusal in the task for
// ExpectTakenOrRefused to read.
TEST(KanjiSelect1, ARowWithoutAWordOrWithAWordOfNoRowIsRejectedAtLoadNamingTableTaskAndFault) {
    struct Case {
        const char* words;
        const char* fault;  // empty: the row holds up
    };
    // In the last case 山 holds up and はしる does not, so a check that stopped at the first word
    // would let the row through.
    for (const Case& c : {Case{R"(["山"])", ""}, Case{R"([])", "no word to ask"}, Case{R"(["山", "はしる"])", "word はしる has no kanji_word row"}}) {
        SCOPED_TRACE(c.words);
        KanjiRowFixture fixture = Fixture(c.words);
        RowBoard board(fixture, "t");
        auto setup = board.Place<KanjiSelect1Controller>(fixture.Row("t").Kind().templatePath)->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/select_fixture", c.fault);
    }
}

// The number of pictures is the number of different words, capped at four: six words give 4, and
// 山, 山, 川 give 2 because the repeat counts once.
TEST(KanjiSelect1, ARowGivesAPictureForEachOfUpToFourOfItsWordsTheAskedOneOnce) {
    struct Case {
        const char* words;
        size_t pictures;
    };
    for (const Case& c : {Case{R"(["山"])", 1}, Case{R"(["山", "川"])", 2}, Case{R"(["山", "川", "花"])", 3}, Case{R"(["山", "川", "花", "犬"])", 4},
                          Case{R"(["山", "川", "花", "犬", "車", "月"])", 4}, Case{R"(["山", "山", "川"])", 2}}) {
        SCOPED_TRACE(c.words);
        KanjiRowFixture fixture = Fixture(c.words);
        RowBoard board(fixture, "t");
        auto* work = board.Place<KanjiSelect1Controller>(fixture.Row("t").Kind().templatePath);
        board.Await(work->SetupAsync(board.Data(1)));
        ASSERT_EQ(work->Buttons().size(), c.pictures);
        // The set compares row pointers, so a word chosen twice would make it smaller than the
        // number of buttons. The asked word has to be one of these same rows, or no picture would
        // be right.
        std::set<const KanjiWordMaster*> distinct(work->Choices().begin(), work->Choices().end());
        EXPECT_EQ(distinct.size(), c.pictures) << "no picture twice";
        EXPECT_EQ(distinct.count(work->Asked()), 1u);
        EXPECT_EQ(work->m_kanjiWordText->text(), work->Asked()->KanjiWord());
    }
}

// Both tasks are placed on one board, because the words already asked are remembered per work
// scene. With two words and two tasks the set holds both only if nothing was repeated; asking 山
// twice would leave one entry.
TEST(KanjiSelect1, TwoTasksOfOneWorkSceneOverOneRowNeverAskTheSameWord) {
    KanjiRowFixture fixture = Fixture(R"(["山", "川"])");
    RowBoard board(fixture, "t");
    std::set<std::string> asked;
    for (int task = 0; task < 2; ++task) {
        auto* work = board.Place<KanjiSelect1Controller>(fixture.Row("t").Kind().templatePath);
        board.Await(work->SetupAsync(board.Data(1)));
        asked.insert(work->Asked()->KanjiWord());
    }
    EXPECT_EQ(asked, (std::set<std::string>{"山", "川"}));
}

// This one plays a shipped row, not the fixture, so the title and the four pictures come from real
// data.
TEST(KanjiSelect1, AWrongPictureIsOneMissTheRightOneTurnsTheWordRedAndAnswersUnderTheRowsTitle) {
    TestSupport::ShippedWorkRow row("kanji_select_1_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiSelect1Controller>(row.Row().Kind().templatePath);
    board.Await(work->SetupAsync(row.Attach(board.SetupData(3031))));
    const auto title = row.Title({});
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    ASSERT_EQ(work->Buttons().size(), 4u);
    const auto finder = KanjiOwnAFinders::SelectPicture();
    // The word is tapped before any picture, to show that it adds no answer; the wait lets the
    // work finish reacting first.
    board.TapNode(work->m_kanjiWordButton->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_TRUE(board.host->answers.empty()) << "the word only reads itself";
    board.TapNode(finder.wrong(work->GetNode()));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(KanjiCircleTest::IsRed(work->m_kanjiWordText.Get()));
    // A miss leaves the same task open, so the right picture can still be tapped. UntilAnswers(2)
    // counts the earlier miss as well: false, then true.
    board.TapNode(finder.right(work->GetNode()));
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(KanjiCircleTest::IsRed(work->m_kanjiWordText.Get()));
}

}  // namespace
}  // namespace MyProject
