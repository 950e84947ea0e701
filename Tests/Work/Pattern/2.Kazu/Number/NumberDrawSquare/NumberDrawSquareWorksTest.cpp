// The square-painting works on their shipped templates and rows: painting in order, painting by a
// number rule and painting one kana. Frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/NumberColorSquare.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDrawSquare/Master/Generated/WorkNumberDrawSquareMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDrawSquare/Scripts/NumberDrawSquareControllers.h"

namespace MyProject {
namespace {

using namespace NumberDrawSquare;

// Runs a whole screen for a test. Open builds a fresh board, puts the controller on it with a
// shipped task and lets it settle, and the row stays in a member so that a test can later ask it
// for the title it expects.
class DrawSquareWorkShot : public AdditionCoreTest::CoreShot {
protected:
    // The template argument picks the controller class to return, while the string picks the
    // prefab path under Work/Common/NumberDrawSquare/, so the two have to name the same screen.
    template <class Controller>
    Controller* Open(const std::string& controller, const char* workId, int taskId) {
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<Controller>("Work/Common/NumberDrawSquare/" + controller);
        // A fatal gtest assertion needs a function returning void. This one returns the screen, so
        // a missing screen is reported by throwing, which also ends the test before the null
        // pointer is used.
        if (!screen) throw std::runtime_error("no screen " + controller);
        // The row has to exist before the next statement, which attaches it to the setup data.
        // Opening a second screen in one test replaces the row and destroys the first one.
        row = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto setup = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(1), taskId, 1, false, false)));
        // The setup is awaited to its end before the extra second runs, so a test gets a screen
        // that has been set up and has had time to move on.
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    // Held by the fixture rather than by Open, so it outlives the call and its Title can be
    // compared with the one on the board.
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

// Reads the number a square shows. std::stoi throws on an empty text, so this suits only screens
// where each square carries a number. It is also the key for sorting squares below.
int NumberOn(NumberSquare* square) { return std::stoi(square->Text()->text()); }

TEST_F(DrawSquareWorkShot, InOrderPaintsOnlyTheNextNumberAndAnswersAfterTheLast) {
    // Task 16 starts at 5 on a 3 x 3 grid.
    auto* work = Open<NumberDrawSquare1Controller>("NumberDrawSquare1", "number_draw_square_1", 16);
    AdditionCoreTest::Board& b = *board;
    std::vector<NumberSquare*> squares = work->Squares();
    ASSERT_EQ(squares.size(), 9u);
    // Sorting a copy by the shown number makes the index independent of the place on the grid:
    // squares[0] shows 5, squares[2] shows 7 and squares.back() shows 13.
    std::ranges::sort(squares, {}, &NumberOn);
    for (size_t i = 0; i < squares.size(); ++i) EXPECT_EQ(NumberOn(squares[i]), 5 + static_cast<int>(i)) << "the squares read 5 to 13";
    EXPECT_EQ(b.host.title.text, row->Title({{"start", "5", "number_basic/005_number_basic.ogg"}}).text);
    Write("NumberDrawSquare1_start5.png");

    squares[2]->Touch()->Enter();  // 7 while 5 is next
    // Some board time passes before the check, so paint that came with a short delay would be seen
    // too.
    b.Seconds(0.3f);
    EXPECT_FALSE(squares[2]->IsDrawn()) << "out of turn paints nothing";
    squares[0]->Touch()->Enter();
    squares[1]->Touch()->Enter();
    squares[0]->Touch()->Enter();  // painted already: only its voice
    EXPECT_TRUE(squares[0]->IsDrawn() && squares[1]->IsDrawn());
    EXPECT_FALSE(squares[2]->IsDrawn());
    // The bound stops one short of the end: indices 2 to 7 paint the numbers 7 to 12 and leave
    // only 13 open. The 7 refused earlier is accepted now because 5 and 6 are painted.
    for (size_t i = 2; i + 1 < squares.size(); ++i) squares[i]->Touch()->Enter();
    b.Seconds(1.5f);
    EXPECT_TRUE(b.host.answers.empty()) << "no answer before the last square, and never a miss";
    squares.back()->Touch()->Enter();
    b.Seconds(2.0f);
    // The whole list is compared, so it must hold a single true. The early touch on 7 and the
    // second touch on 5 may not have left a false in it.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    Write("NumberDrawSquare1_done.png");
}

// Arrange is called without a screen here. Its values list holds the order number of each square,
// read row by row, so moving the grid moves the numbers inside the list.
TEST(NumberDrawSquare1Order, ReversalAndTurnsMoveTheOrderWithTheGrid) {
    // 2 columns, 3 rows, read row by row: 1 2 / 3 4 / 5 6.
    const WorkNumberDrawSquare2PatternMaster grid(1, 2, 3, {1, 2, 3, 4, 5, 6}, true, true);
    // Reversal turns order number n into 7 - n on six squares: 1 becomes 6, 2 becomes 5, and the
    // square that was last is now first.
    const auto reversed = NumberDrawSquare1Controller::Arrange(grid, true, 0);
    EXPECT_EQ(reversed.values, (std::vector<int>{6, 5, 4, 3, 2, 1})) << "the square that held 6 goes first";
    struct Case {
        int turns;
        int column, row;
        std::vector<int> values;
    };
    // A turn is a clockwise quarter. After one, the left column read upwards, 5 3 1, is the top
    // row and 6 4 2 the one below, so 2 x 3 becomes 3 x 2. Two turns restore the shape, and three
    // put the right column, 2 4 6, on top.
    for (const Case& c : {Case{1, 3, 2, {5, 3, 1, 6, 4, 2}}, Case{2, 2, 3, {6, 5, 4, 3, 2, 1}}, Case{3, 3, 2, {2, 4, 6, 1, 3, 5}}}) {
        const auto turned = NumberDrawSquare1Controller::Arrange(grid, false, c.turns);
        EXPECT_EQ(turned.column, c.column) << c.turns;
        EXPECT_EQ(turned.row, c.row) << c.turns;
        EXPECT_EQ(turned.values, c.values) << c.turns;
    }
}

TEST(NumberLargeDrawSquare1Numbers, TwoOnTheAskedSideOneOnTheOtherAndNeverTheBase) {
    // Six squares (3 x 2), numbers 1 to 9, base 5, asking for the smaller side. Without the base,
    // 1 to 4 and 6 to 9 are left, eight candidates for six squares.
    const WorkNumberLargeDrawSquare1Master row(1, 3, 2, 1, 9, {5}, true);
    // The numbers differ from draw to draw, so the rules are checked on many draws and not on a
    // single lucky one.
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> numbers = NumberLargeDrawSquare1Controller::DrawNumbers(row, 5);
        ASSERT_EQ(numbers.size(), 6u);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u) << "distinct";
        EXPECT_EQ(std::ranges::count(numbers, 5), 0) << "the base is on neither side";
        // The asked side is the smaller one, hence two below 5 and one above. With four candidates
        // on each side, six squares can split 2-4, 3-3 or 4-2.
        EXPECT_GE(std::ranges::count_if(numbers, [](int n) { return n < 5; }), 2);
        EXPECT_GE(std::ranges::count_if(numbers, [](int n) { return n > 5; }), 1);
        EXPECT_TRUE(std::ranges::all_of(numbers, [](int n) { return n >= 1 && n <= 9; }));
    }
}

TEST_F(DrawSquareWorkShot, ComparisonAnswersWhenExactlyTheSmallerSquaresArePainted) {
    auto* work = Open<NumberLargeDrawSquare1Controller>("NumberLargeDrawSquare1", "number_large_draw_square_1", 1);
    AdditionCoreTest::Board& b = *board;
    const std::string& title = b.host.title.text;
    // The base is read back from the title: the number follows the first '>', and std::stoi stops
    // at the first character that is no digit, so the rest of the sentence does no harm. If there
    // were no '>', npos + 1 wraps to 0 and parsing would start at the beginning.
    const int base = std::stoi(title.substr(title.find('>') + 1));
    // Building the title again from the parsed base proves both the parse and the "smaller"
    // wording. The voice is left empty because only the text is compared.
    EXPECT_EQ(title, row->Title({{"base", std::to_string(base), ""}}, "smaller").text);
    EXPECT_EQ(b.host.title.voiceFileNames.back(), "work_header_2/392_work_header_2.ogg");
    Write("NumberLargeDrawSquare1.png");
    const auto& squares = work->m_coreController->Squares();
    ASSERT_EQ(squares.size(), 6u);
    // Nothing is submitted by hand: painting the last square below the base has to bring the
    // answer by itself. A square equal to the base would be left alone by this strict comparison.
    for (NumberColorSquare* square : squares)
        if (std::stoi(square->Text()->text()) < base) square->Touch()->Enter();
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST(NumberDrawSquareRowsCheck, RefusesRowsThatCannotBePlayed) {
    const std::vector<WorkNumberDrawSquare2PatternMaster> grids{WorkNumberDrawSquare2PatternMaster(1, 2, 2, {1, 2, 3, 4}, false, true)};
    const std::vector<WorkNumberDrawSquare2Master> tasks{WorkNumberDrawSquare2Master(1, 1, {1})};
    // The valid pair comes first: a 2 x 2 grid whose order uses 1 to 4 once each, and a task that
    // names that grid. The bad cases below start from it.
    EXPECT_NO_THROW(NumberDrawSquareRows::Check("t", tasks, "g", grids, 4));
    struct Bad {
        std::vector<WorkNumberDrawSquare2PatternMaster> grids;
        std::vector<WorkNumberDrawSquare2Master> tasks;
        std::string says;
    };
    // Each case breaks one rule. The first order has 2 twice and no 3, the second is a proper
    // order of 12 but on a 6 x 2 grid, and the third has task 3 asking for grid 2 when only grid 1
    // exists.
    const std::vector<Bad> bad{
        {{WorkNumberDrawSquare2PatternMaster(1, 2, 2, {1, 2, 2, 4}, false, true)}, tasks, "g pattern 1: the order is no permutation"},
        {{WorkNumberDrawSquare2PatternMaster(1, 6, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true, false)}, tasks, "g pattern 1: no grid scale"},
        {grids, {WorkNumberDrawSquare2Master(3, 1, {2})}, "t task 3: no grid 2"},
    };
    for (const Bad& c : bad) {
        // Caught by hand rather than with EXPECT_THROW because the message matters: it has to name
        // the table, "g" or "t", and the id of the row.
        try {
            NumberDrawSquareRows::Check("t", c.tasks, "g", c.grids, 4);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A range must fill the grid around every base with two on the asked side and one on the other.
    struct Range {
        WorkNumberLargeDrawSquare1Master row;
        bool ok;
    };
    // Row 1 has four numbers on each side of 5. Row 2 has five numbers left for six squares. Row 3
    // asks for smaller than 2, where only 1 exists. Row 4 has nothing above 9. Row 5 asks for
    // larger than 8, where only 9 exists.
    for (const Range& c : {Range{{1, 3, 2, 1, 9, {5}, true}, true}, Range{{2, 3, 2, 1, 6, {4}, true}, false},
                           Range{{3, 3, 2, 1, 9, {2}, true}, false}, Range{{4, 3, 2, 1, 9, {9}, true}, false}, Range{{5, 3, 2, 1, 9, {8}, false}, false}}) {
        const std::vector<WorkNumberLargeDrawSquare1Master> rows{c.row};
        if (c.ok)
            EXPECT_NO_THROW(NumberDrawSquareRows::Check("r", rows, 7)) << c.row.TaskId();
        else
            EXPECT_THROW(NumberDrawSquareRows::Check("r", rows, 7), Platform::InvalidOperationException) << c.row.TaskId();
    }
}

TEST(KatakanaDrawSquare1Title, OnlyTheOtherFormOfOneSoundNamesTheForm) {
    struct Case {
        std::string asked;
        std::vector<std::string> others;
        std::string titleCase;
    };
    // The form is named only if the others are exactly the same sound in the other script. In the
    // last case か alone would give "katakana", but ナ beside it makes the title plain, as does
    // having no others at all.
    for (const Case& c : {Case{"カ", {"か"}, "katakana"}, Case{"か", {"カ"}, "hiragana"}, Case{"カ", {"ナ", "ヤ"}, "plain"}, Case{"カ", {}, "plain"},
                          Case{"カ", {"か", "ナ"}, "plain"}})
        EXPECT_EQ(KatakanaDrawSquare1Controller::TitleCase(c.asked, c.others), c.titleCase) << c.asked << " " << c.others.size();
}

TEST_F(DrawSquareWorkShot, KanaOfOneSoundAsksForTheFormAndPaintsTheShape) {
    // Task 26 asks カ among か.
    auto* work = Open<KatakanaDrawSquare1Controller>("KatakanaDrawSquare1", "katakana_draw_square_1", 26);
    AdditionCoreTest::Board& b = *board;
    // rfind with position 0 can match only at the very start, so this is a starts-with test. The
    // rest of the title is left open.
    EXPECT_EQ(b.host.title.text.rfind("カタカナの  「", 0), 0u) << b.host.title.text;
    ASSERT_FALSE(b.host.title.voiceFileNames.empty());
    EXPECT_EQ(b.host.title.voiceFileNames.front(), "work_header_2/460_work_header_2.ogg");
    Write("KatakanaDrawSquare1_ka.png");
    const auto& squares = work->m_coreController->Core()->Squares();
    std::set<std::string> shown;
    for (NumberColorSquare* square : squares) shown.insert(square->Text()->text());
    // The set drops repeats, so it says that both forms occur and nothing else does. A blank
    // square would add an empty string and fail the comparison.
    EXPECT_EQ(shown, (std::set<std::string>{"カ", "か"}));
    // All squares with the asked form are touched and no other, and the answer must follow without
    // a separate submit.
    for (NumberColorSquare* square : squares)
        if (square->Text()->text() == "カ") square->Touch()->Enter();
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST_F(DrawSquareWorkShot, KanaWithoutOthersLeavesTheOtherSquaresBlankInLargerLetters) {
    auto* work = Open<KatakanaDrawSquare1Controller>("KatakanaDrawSquare1", "katakana_draw_square_1", 1);
    AdditionCoreTest::Board& b = *board;
    EXPECT_EQ(b.host.title.text.rfind("「", 0), 0u);
    Write("KatakanaDrawSquare1_blank.png");
    int blank = 0;
    for (NumberColorSquare* square : work->m_coreController->Core()->Squares()) {
        // Blank squares still carry a text object, only with an empty string, so they can be
        // counted and their letter size read like the rest.
        blank += square->Text()->text().empty() ? 1 : 0;
        EXPECT_FLOAT_EQ(square->Text()->fontSize(), 10.0f);
    }
    // At least one blank is enough, so the test does not depend on how many squares the shape
    // covers.
    EXPECT_GT(blank, 0);
}

// Every kana a task may ask and every number a title may read is spoken as shown.
TEST(DrawSquareContent, EveryKanaAndNumberATitleReadsHasItsVoice) {
    // A named object lasts until the end of the test, and so covers the tables read further down
    // as well.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow kana("katakana_draw_square_1");
    // No screen is opened, so the host is null. The data serves only to reach the row's tables.
    const WorkMixPatternSetupData data = kana.Attach(WorkMixPatternSetupData(nullptr, WorkId("katakana_draw_square_1"), MissionNumber(1), 1, 1, false, false));
    for (const WorkNumberDrawSquare1Master& task : data.Tables().Get<WorkNumberDrawSquare1Master>("tasks").All())
        for (const std::string& k : task.CorrectCharacters()) {
            const auto voice = VoiceUtils::GetVoiceFileName(k);
            // A fatal check, because the next line dereferences the optional.
            ASSERT_TRUE(voice.has_value()) << k;
            // The two scripts share their sound, so the heard text is compared in hiragana: for カ
            // as for か the expected voice is か.
            EXPECT_EQ(TestSupport::HeardVoice(*voice), Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(k)) << "task " << task.TaskId();
        }
    const TestSupport::ShippedWorkRow inOrder("number_draw_square_1");
    const TestSupport::ShippedWorkRow compare("number_large_draw_square_1");
    // Collects the numbers of both works. Ranges of different tasks overlap, and the set has each
    // number checked once. An in-order task adds sixteen numbers from its start, so a start of 5
    // adds 5 to 20.
    std::set<int> numbers;
    for (const auto& task : inOrder.Attach(data).Tables().Get<WorkNumberDrawSquare2Master>("tasks").All()) {
        // Every square of the largest grid of a task reads its number when touched.
        for (int n = task.StartNumber(); n < task.StartNumber() + 16; ++n) numbers.insert(n);
    }
    for (const auto& task : compare.Attach(data).Tables().Get<WorkNumberLargeDrawSquare1Master>("tasks").All())
        for (int n = task.MinNumber(); n <= task.MaxNumber(); ++n) numbers.insert(n);
    // A missing recording shows up as a marker inside the returned text, so the check is that the
    // marker is absent.
    for (int n : numbers) EXPECT_EQ(TestSupport::HeardVoice(VoiceUtils::GetVoiceFileName(n)).find("(no voice"), std::string::npos) << n;
}

}  // namespace
}  // namespace MyProject
