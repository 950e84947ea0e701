// The kanji word find: the tables' load check, the grid a word gives, the progress line, the taps in
// word order and the close of the found word, on the shipped template over fixture tables.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiWordFind/KanjiWordFind1/KanjiWordFind1Controller.h"

namespace MyProject {
namespace {

using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;
using KanjiWordFind::KanjiWordFind1::KanjiWordFind1Controller;

// The two table paths are the keys under which Fixture stores its JSON, and the load test expects
// them word for word in its messages, so a path changed here must change in all three places.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiWordFind1",
    "tables": {"tasks": "Master/find_fixture", "patterns": "Master/find_patterns_fixture"}, "title": {"text": "t", "voices": []}}]})";

// One task naming the patterns, which hold the words in order from id 1.
KanjiRowFixture Fixture(const std::vector<std::string>& words, const std::string& task = "") {
    // Ids are positions in the list, counted from 1. The words 青空 and 花火 give patterns with "a" 1
    // and 2, and ids becomes "1, 2". The words go into the JSON without escaping, so they must
    // hold no quote or backslash.
    std::string patterns = "[";
    std::string ids;
    for (size_t i = 0; i < words.size(); ++i) {
        patterns += (i ? ", " : "") + std::string(R"({"a": )") + std::to_string(i + 1) + R"(, "b": ")" + words[i] + R"("})";
        ids += (i ? ", " : "") + std::to_string(i + 1);
    }
    // An empty task text stands for one task, id 1, that lists every pattern. A caller that wants
    // one particular word played, or a broken task, passes its own JSON.
    return KanjiRowFixture({"moji_kanji_own_a.json"}, kRows,
                           {{"Master/find_fixture", task.empty() ? R"([{"a": 1, "b": [)" + ids + "]}]" : task}, {"Master/find_patterns_fixture", patterns + "]"}});
}

// The board keeps the address of the fixture's row, so the fixture has to be declared before the
// board and live as long as it.
struct Board : RowBoard {
    explicit Board(const KanjiRowFixture& fixture) : RowBoard(fixture, "t"), row(&fixture.Row("t")) {}
    // Each call places a new controller and points work at it. Calling it again on the same board
    // therefore gives the next task of the same scene, which the tests of directions and of
    // repeats rely on.
    KanjiWordFind1Controller* Setup() {
        work = Place<KanjiWordFind1Controller>(row->Kind().templatePath);
        Await(work->SetupAsync(Data(1)));
        return work;
    }
    // Cells are numbered row by row from 0, so in a grid of three by three cell 5 is the last of
    // the middle row. The index is not checked against the number of buttons.
    Platform::Node* Cell(int cell) const { return work->Buttons()[static_cast<size_t>(cell)]->GetNode(); }
    std::string Text(int cell) const { return work->Buttons()[static_cast<size_t>(cell)]->Text()->text(); }
    const WorkRow* row;
    // Null until Setup has run. Cell and Text go through it, so a test that places its controller
    // by hand must not call them.
    KanjiWordFind1Controller* work = nullptr;
};

TEST(KanjiWordFind1, TablesThatCannotBuildAGridAreRejectedAtLoadNamingTableRowAndFault) {
    // Nearly every kana, as a pattern word, leaves too few fillers for a grid of four by four.
    const std::string manyKana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんがぎぐげござじずぜぞ";
    struct Case {
        std::vector<std::string> words;
        std::string task;  // empty: one task of every pattern
        std::string fault;
    };
    // Each broken case has one expected message. In the filler case the long kana string is
    // pattern 2, yet the fault names pattern 1: the kana of every pattern are kept out of the
    // fillers of each, and 15 are left where a word of four characters needs a grid of 16 cells.
    // In the case of pattern 9 only id 1 exists.
    const std::vector<Case> cases{
        {{"青空", "赤ちゃん"}, "", ""},
        {{"青空", "はしる"}, "", "Master/find_patterns_fixture: pattern 2: はしる has no kanji_word row"},
        {{"赤しんごう"}, "", "Master/find_patterns_fixture: pattern 1: no grid scale for 5 characters"},
        {{"赤ちゃん", manyKana}, "", "Master/find_patterns_fixture: pattern 1: 15 fillers for a grid of 16 cells"},
        {{"青空"}, R"([{"a": 1, "b": [1, 9]}])", "Master/find_fixture: task 1: no pattern 9"},
        {{"青空"}, R"([{"a": 1, "b": []}])", "Master/find_fixture: task 1: names no pattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        KanjiRowFixture fixture = Fixture(c.words, c.task);
        Board board(fixture);
        // SetupAsync is called here without Board::Setup, because the setup may fail and its
        // exception has to be caught below. Finish runs it to its end first, and GetResult then
        // throws what the setup threw.
        auto setup = board.Place<KanjiWordFind1Controller>(board.row->Kind().templatePath)->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        if (c.fault.empty()) {
            EXPECT_NO_THROW(setup.GetResult());
            continue;
        }
        try {
            setup.GetResult();
            ADD_FAILURE() << "the tables were taken";
        } catch (const MasterDataException& e) {
            // The whole message is compared, so a change of wording in the checks shows up here.
            // An exception of another type is not caught and fails the test.
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

TEST(KanjiWordFind1, AWordOfNCharactersFillsOneWholeLineOfAnNByNGridAmongFillersOfNoPatternWord) {
    const std::vector<std::string> words{"青空", "花たば", "赤ちゃん"};
    // Collects false for rows and true for columns over all words. Three words of eight runs make
    // 24 setups; if both directions are equally likely, one of them stays away about once in eight
    // million test runs.
    std::set<bool> directions;
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        // Another pattern that the task does not play takes its kana out of the fillers too.
        const std::string other = words[0] == word ? words[1] : words[0];
        // Holds the characters of both patterns. For 青空 the other word is 花たば, so none of 青, 空, 花,
        // た and ば may stand on a filler cell.
        std::set<std::string> used;
        for (const std::string& w : {word, other})
            for (const std::string& c : Sorvel::StringExtensionMethods::SplitByOneCharacter(w)) used.insert(c);
        // The task names only pattern 1, so every run plays word, while the other pattern still
        // takes part in the choice of fillers.
        KanjiRowFixture fixture = Fixture({word, other}, R"([{"a": 1, "b": [1]}])");
        Board board(fixture);
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
        const int n = static_cast<int>(characters.size());
        for (int run = 0; run < 8; ++run) {
            KanjiWordFind1Controller* work = board.Setup();
            ASSERT_EQ(static_cast<int>(work->Buttons().size()), n * n);
            ASSERT_EQ(static_cast<int>(work->Targets().size()), n);
            directions.insert(work->IsVertical());
            for (int k = 0; k < n; ++k) {
                // Targets are in word order. With n = 3 a word in the middle column has the cells
                // 1, 4 and 7, and cell / 3 gives 0, 1, 2; a word in the middle row has 3, 4 and 5,
                // and cell % 3 gives 0, 1, 2.
                const int cell = work->Targets()[static_cast<size_t>(k)];
                EXPECT_EQ(board.Text(cell), characters[static_cast<size_t>(k)]);
                // A whole column (vertical) or a whole row.
                EXPECT_EQ(work->IsVertical() ? cell / n : cell % n, k);
            }
            for (int cell = 0; cell < n * n; ++cell) {
                if (std::find(work->Targets().begin(), work->Targets().end(), cell) == work->Targets().end()) {
                    EXPECT_FALSE(used.contains(board.Text(cell))) << board.Text(cell);
                }
            }
            EXPECT_EQ(work->m_kanjiWordText->text(), KanjiWordFind1Controller::ProgressText(characters, 0));
        }
    }
    EXPECT_EQ(directions.size(), 2u) << "rows and columns both";
}

// The aqua circle marks the one character to look for next, so it moves right by one with each
// find. At a count equal to the word's length no circle is left.
TEST(KanjiWordFind1, TheProgressLineShowsFoundCharactersFromTheLeftThenAnAquaCircleThenCircles) {
    const std::vector<std::string> word{"花", "た", "ば"};
    const std::string aqua = SentenceLevel5Utils::AquaCircle();
    EXPECT_EQ(KanjiWordFind1Controller::ProgressText(word, 0), aqua + "○○");
    EXPECT_EQ(KanjiWordFind1Controller::ProgressText(word, 1), "花" + aqua + "○");
    EXPECT_EQ(KanjiWordFind1Controller::ProgressText(word, 2), "花た" + aqua);
    EXPECT_EQ(KanjiWordFind1Controller::ProgressText(word, 3), "花たば");
}

TEST(KanjiWordFind1, OnlyTheNextCharacterCountsAFoundOneOnlyHopsAndTheFoundWordClosesUpOnTheMiddleLine) {
    KanjiRowFixture fixture = Fixture({"花たば"}, R"([{"a": 1, "b": [1]}])");
    Board board(fixture);
    KanjiWordFind1Controller* work = board.Setup();
    // A copy taken before the first tap, so that the taps and the closing positions use the same
    // cells whatever the work does later.
    const std::vector<int> targets = work->Targets();
    board.TapNode(board.Cell(targets[1]));
    ASSERT_TRUE(board.UntilFree());
    // An answer is recorded for a miss and for the whole word, not for each right character. That
    // is why the list stays at one false through the next taps and ends as false, true.
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the second character first is a miss";
    board.TapNode(board.Cell(targets[0]));
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(board.Cell(targets[0]));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a found character is no miss";
    EXPECT_EQ(work->Found(), 1u);
    board.TapNode(board.Cell(targets[1]));
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(board.Cell(targets[2]));
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(work->m_kanjiWordText->text(), "花たば");
    // Three cells a spacing apart close up on the grid's middle line, spaced by the rate.
    const float spacing = work->m_layoutSpacing * work->m_rate;
    for (size_t k = 0; k < targets.size(); ++k) {
        const glm::vec3 at = board.Cell(targets[k])->LocalPosition();
        // The middle character of three has index 1, so k - 1 gives -1, 0 and 1 spacings. A
        // vertical word reads downwards while y grows upwards, hence the changed sign: its first
        // character ends one spacing above the middle. A word of another length would need another
        // offset than 1.
        const float along = (static_cast<float>(k) - 1.0f) * spacing * (work->IsVertical() ? -1.0f : 1.0f);
        EXPECT_NEAR(work->IsVertical() ? at.x : at.y, 0.0f, 1e-3f);
        EXPECT_NEAR(work->IsVertical() ? at.y : at.x, along, 1e-3f);
    }
}

TEST(KanjiWordFind1, ATaskOfTwoPatternsShowsBothBeforeEitherComesAgainInOneWorkScene) {
    KanjiRowFixture fixture = Fixture({"青空", "花火"});
    Board board(fixture);
    std::set<std::string> shown;
    // Both setups share one board, since the rule holds within one scene. Were the pattern picked
    // afresh each time, the same word could come twice and the set would hold one entry.
    for (int task = 0; task < 2; ++task) shown.insert(board.Setup()->Word()->KanjiWord());
    EXPECT_EQ(shown, (std::set<std::string>{"青空", "花火"}));
}

TEST(KanjiWordFind1, TheShippedRowsTitleIsShown) {
    TestSupport::ShippedWorkRow row("kanji_word_find_1_1");
    // No fixture tables here: the kind, the template and the title all come from the shipped row,
    // so the title on the host is compared with the row's own text and voices.
    KanaCoreTest::KanaCoreBoard board;
    board.Await(board.Place<KanjiWordFind1Controller>(row.Row().Kind().templatePath)->SetupAsync(row.Attach(board.SetupData(1))));
    const auto title = row.Title({});
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

}  // namespace
}  // namespace MyProject
