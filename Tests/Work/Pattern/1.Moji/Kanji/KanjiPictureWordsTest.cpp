// The works that show a word's picture beside words of its task row (verb works 2 and 4, study work 2):
// the rows' load check, the words each task shows, and the taps and lines judged on the shipped templates.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnAFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiStudy/KanjiStudy2/KanjiStudy2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb2/KanjiVerb2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb4/KanjiVerb4Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiStudy::KanjiStudy2::KanjiStudy2Controller;
using Kanji::KanjiVerb::KanjiVerb2::KanjiVerb2Controller;
using Kanji::KanjiVerb::KanjiVerb4::KanjiVerb4Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// Builds a work table with a single row whose kind is spliced into the JSON text. Two names in it
// have to agree with Fixture: the id "t", by which the board and the template path are looked up,
// and "Master/verb_fixture", the key under which the task rows are supplied.
std::string Rows(const char* kind) {
    return std::string(R"({"rows": [{"id": "t", "name": "T", "kind": ")") + kind +
           R"(", "tables": {"tasks": "Master/verb_fixture"}, "title": {"text": "t", "voices": []}}]})";
}

// One task row under one kind of work. The caller writes the row as a bare JSON object, and the
// constructor puts the square brackets around it that make it a table of one.
struct Fixture {
    Fixture(const char* kind, const std::string& row)
        : rows({"moji_kanji_own_a.json"}, Rows(kind), {{"Master/verb_fixture", "[" + row + "]"}}), board(rows, "t") {}
    // The template comes from the kind given to the constructor, while T comes from the caller, so
    // the two have to be paired by hand: "KanjiVerb2" goes with KanjiVerb2Controller.
    template <class T>
    T* Place() {
        return board.Place<T>(rows.Row("t").Kind().templatePath);
    }
    // Declared before board because members are built in declaration order and board is
    // constructed from rows.
    KanjiRowFixture rows;
    RowBoard board;
};

TEST(KanjiPictureWordWorks, ARowWithoutEnoughOtherWordsBesideAnAskedOneIsRejectedAtLoadNamingTableTaskAndFault) {
    struct Case {
        const char* kind;
        const char* row;
        const char* fault;  // empty: the row holds up
    };
    // The "n of m" in a fault counts the usable other words against those the work needs: two for
    // KanjiVerb2 and KanjiStudy2, one for KanjiVerb4. With 見る asked and 見る, 出る listed, the asked
    // word drops out and 出る remains, hence "1 of 2". Listing 出る twice gives the same count.
    const std::vector<Case> cases{
        {"KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る", "立つ"], "e": []})", ""},
        // The asked word never stands beside itself, nor one word twice.
        {"KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["見る", "出る"], "e": []})", "too few other words beside 見る: 1 of 2"},
        {"KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る", "出る"], "e": []})", "too few other words beside 見る: 1 of 2"},
        {"KanjiVerb2", R"({"a": 1, "b": ["見", "出"], "c": ["見る", "出る"], "d": ["出る", "見る"], "e": []})",
         "too few other words beside 見る: 1 of 2"},
        {"KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る", "はしる"], "e": []})", "word はしる has no kanji_word row"},
        {"KanjiVerb2", R"({"a": 1, "b": ["見"], "c": [], "d": ["出る", "立つ"], "e": []})", "no word to ask"},
        {"KanjiStudy2", R"({"a": 1, "b": ["本"], "c": ["本"], "d": ["学校", "先生"], "e": []})", ""},
        {"KanjiStudy2", R"({"a": 1, "b": ["本"], "c": ["本"], "d": ["本", "先生"], "e": []})", "too few other words beside 本: 1 of 2"},
        {"KanjiVerb4", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る"], "e": []})", ""},
        {"KanjiVerb4", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": [], "e": []})", "too few other words beside 見る: 0 of 1"},
        // 火 reads ひ as 日 does: two equal readings would make the right line look wrong.
        {"KanjiVerb4", R"({"a": 1, "b": ["日"], "c": ["日"], "d": ["火"], "e": []})", "too few other words beside 日: 0 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.row);
        // Kind and task table differ from case to case, so a new fixture is built for each one.
        Fixture fixture(c.kind, c.row);
        // Declared outside the branches because the three controllers are different types and the
        // setup task is what they have in common for the checks below.
        Platform::Task<> setup;
        if (std::string(c.kind) == "KanjiVerb2") setup = fixture.Place<KanjiVerb2Controller>()->SetupAsync(fixture.board.Data(1));
        else if (std::string(c.kind) == "KanjiStudy2") setup = fixture.Place<KanjiStudy2Controller>()->SetupAsync(fixture.board.Data(1));
        else setup = fixture.Place<KanjiVerb4Controller>()->SetupAsync(fixture.board.Data(1));
        // A setup has a result to judge once it has finished. If it does not finish, the assertion
        // ends the whole test, so the remaining cases are not run.
        ASSERT_TRUE(fixture.board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/verb_fixture", c.fault);
    }
}

// Keeps the order and any repeats of the rows, so a caller comparing multisets notices a word
// drawn twice. The pointers are followed unchecked and must not be null.
std::vector<std::string> Words(const std::vector<const KanjiWordMaster*>& rows) {
    std::vector<std::string> words;
    for (const KanjiWordMaster* row : rows) words.push_back(row->KanjiWord());
    return words;
}

TEST(KanjiVerb2, ThreeButtonsShowTheAskedWordOnceAndTwoOthersWithTheRightOneAtAnyPlace) {
    // The row lists the asked word among its others too.
    Fixture fixture("KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["見る", "出る", "立つ"], "e": []})");
    // Gathers the places the asked word took over all runs. If the three places are equally
    // likely, the chance that 30 runs miss one is about 3 × (2/3)^30, roughly 1 in 60,000, so a
    // failure here points to the draw and hardly to bad luck.
    std::set<int> places;
    for (int run = 0; run < 30; ++run) {
        auto* work = fixture.Place<KanjiVerb2Controller>();
        fixture.board.Await(work->SetupAsync(fixture.board.Data(1)));
        const std::vector<std::string> shown = Words(work->Drawn().choices);
        // A multiset ignores the order, which varies between runs, yet still fails if 見る came up
        // twice.
        EXPECT_EQ(std::multiset<std::string>(shown.begin(), shown.end()), (std::multiset<std::string>{"見る", "出る", "立つ"}));
        ASSERT_EQ(work->Buttons().size(), 3u);
        EXPECT_EQ(work->Drawn().asked->KanjiWord(), "見る");
        places.insert(work->Drawn().AskedIndex());
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
}

TEST(KanjiVerb2, AWrongTapIsOneMissAndLeavesTheTaskOpenTheRightOneTurnsRedAndAnswers) {
    Fixture fixture("KanjiVerb2", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る", "立つ"], "e": []})");
    auto* work = fixture.Place<KanjiVerb2Controller>();
    RowBoard& board = fixture.board;
    board.Await(work->SetupAsync(board.Data(1)));
    Platform::Node* task = work->GetNode();
    const auto finder = KanjiOwnAFinders::VerbWordChoice();
    board.TapNode(finder.wrong(task));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.TapNode(work->m_spriteButton->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the picture only reads its word";
    // AskedIndex counts within the drawn choices, so this lookup relies on the buttons standing in
    // the same order as those choices.
    KanjiRubyButton* right = work->Buttons()[static_cast<size_t>(work->Drawn().AskedIndex())];
    board.TapNode(right->GetNode());
    // The earlier miss is already in the list, so waiting for one answer would be met at once; the
    // right tap brings the second.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // The button holds several texts, and each one has to be red; a failure prints the text that
    // is not.
    for (const Platform::TextMesh* text : right->Texts()) EXPECT_TRUE(KanjiCircleTest::IsRed(text)) << text->text();
}

TEST(KanjiPictureWordWorks, TheShippedRowsTitleIsShown) {
    struct Case {
        const char* id;
        int task;
    };
    for (const Case c : {Case{"kanji_verb_2_1", 3001}, Case{"kanji_verb_4_1", 3011}, Case{"kanji_study_2_1", 3021}}) {
        SCOPED_TRACE(c.id);
        TestSupport::ShippedWorkRow row(c.id);
        KanaCoreTest::KanaCoreBoard board;
        // The work's own id: its table is shared, and a work's check sees only the tasks it plays.
        const std::string work = std::string(c.id).substr(0, std::string(c.id).rfind('_'));
        // The work id is the row id cut at its last underscore: "kanji_verb_2_1" becomes
        // "kanji_verb_2".
        const WorkMixPatternSetupData data = row.Attach(WorkMixPatternSetupData(board.host.get(), WorkId(work), MissionNumber(1), c.task, 1, false, true));
        const std::string& path = row.Row().Kind().templatePath;
        const std::string id = c.id;
        if (id == "kanji_verb_2_1") board.Await(board.Place<KanjiVerb2Controller>(path)->SetupAsync(data));
        else if (id == "kanji_study_2_1") board.Await(board.Place<KanjiStudy2Controller>(path)->SetupAsync(data));
        else board.Await(board.Place<KanjiVerb4Controller>(path)->SetupAsync(data));
        // The expected title is read from the same shipped row, so rewording it there does not
        // break this test.
        const auto title = row.Title({});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiStudy2, AWordListedAmongItsWrongWordsIsShownOnceTheWrongTapIsAMissTheRightOneAnswersWithoutRed) {
    Fixture fixture("KanjiStudy2", R"({"a": 1, "b": ["本"], "c": ["本"], "d": ["本", "学校", "先生"], "e": []})");
    auto* work = fixture.Place<KanjiStudy2Controller>();
    RowBoard& board = fixture.board;
    board.Await(work->SetupAsync(board.Data(1)));
    std::multiset<std::string> shown;
    // Reads the words off the buttons themselves, so the check covers what is displayed and not
    // just what was drawn.
    for (const ClickableCharacterText* button : work->Buttons()) shown.insert(button->Text()->text());
    EXPECT_EQ(shown, (std::multiset<std::string>{"本", "学校", "先生"}));
    const auto finder = KanjiOwnAFinders::StudyWordChoice();
    board.TapNode(finder.wrong(work->GetNode()));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    Platform::Node* right = finder.right(work->GetNode());
    board.TapNode(right);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Here the right word keeps its colour, unlike in KanjiVerb2, where the right button turns
    // red.
    EXPECT_FALSE(KanjiCircleTest::IsRed(right->GetComponent<ClickableCharacterText>()->Text()));
}

TEST(KanjiVerb4, TheKanjiPanelShowsTheAskedWordAndTheReadingsItsOwnAndAnothers) {
    Fixture fixture("KanjiVerb4", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["見る", "出る"], "e": []})");
    auto* work = fixture.Place<KanjiVerb4Controller>();
    fixture.board.Await(work->SetupAsync(fixture.board.Data(1)));
    EXPECT_EQ(work->m_leftPanel->Text(), "見る");
    // A set, because the readings may stand in either order on the right. 見る is also listed among
    // its own others; it is passed over there, which leaves 出る to supply でる.
    std::set<std::string> readings;
    for (const auto& panel : work->m_rightPanels) readings.insert(panel->Text());
    EXPECT_EQ(readings, (std::set<std::string>{"みる", "でる"}));
}

TEST(KanjiVerb4, ALineToTheOtherReadingIsOneMissAndLeavesTheTaskOpenTheRightLineAnswers) {
    Fixture fixture("KanjiVerb4", R"({"a": 1, "b": ["見"], "c": ["見る"], "d": ["出る"], "e": []})");
    auto* work = fixture.Place<KanjiVerb4Controller>();
    RowBoard& board = fixture.board;
    board.Await(work->SetupAsync(board.Data(1)));
    Platform::Node* task = work->GetNode();
    // The second pass repeats the wrong line to show that the first one did not use up its dots.
    for (int twice = 0; twice < 2; ++twice) {
        const auto lines = KanjiOwnAFinders::VerbReadingLines(task, false);
        // Two readings stand on the right and one is correct, so exactly one wrong line exists.
        // The assertion also guards the access to lines[0] below.
        ASSERT_EQ(lines.size(), 1u);
        // The count keeps growing over the test, so it is noted before the drag and compared with
        // its value afterwards.
        const int stops = board.host->stops;
        board.DragTo(board.At(lines[0].first), board.At(lines[0].second));
        ASSERT_TRUE(board.UntilFree());
        EXPECT_GT(board.host->stops, stops) << "the reading where the line ended speaks";
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "each wrong line is a miss, the dots stay free";
    const auto lines = KanjiOwnAFinders::VerbReadingLines(task, true);
    board.DragTo(board.At(lines[0].first), board.At(lines[0].second));
    // Three answers: the two misses from the loop and this right line.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace MyProject
