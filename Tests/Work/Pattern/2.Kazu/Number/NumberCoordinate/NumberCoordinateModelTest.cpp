// The coordinate table's model: cells compared by value, the label sets by coordinate type, the
// position text, where cells and labels stand, the task-row check, and the shipped rows through it.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/HeardVoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateUtils.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberCoordinate;
namespace U = NumberCoordinateUtils;

// A TableIndex holds a running cell number and the table's column count. X is the remainder and Y
// the quotient: 7 in three columns is 7 % 3 = 1 and 7 / 3 = 2, in four columns 3 and 1.
TEST(NumberCoordinateModel, CellsCountRowByRowAndCompareByValueAlone) {
    const TableIndex narrow(7, 3), wide(7, 4);
    EXPECT_EQ(narrow.X(), 1);
    EXPECT_EQ(narrow.Y(), 2);
    EXPECT_EQ(wide.X(), 3);
    EXPECT_EQ(wide.Y(), 1);
    // Equality ignores the column count, so cells of tables of different widths can be equal while
    // their X and Y differ. The hash has to agree with this, or equal cells would be lost in
    // hashed containers.
    EXPECT_EQ(narrow, wide);
    EXPECT_EQ(std::hash<TableIndex>()(narrow), std::hash<TableIndex>()(wide));
    EXPECT_EQ(narrow.CompareTo(TableIndex(8, 3)), -1);
    EXPECT_NE(narrow, TableIndex(6, 3));
    // The arguments are the cell count and the column count. Cell 4 of six in three columns is the
    // middle one of the second row.
    const std::vector<TableIndex> cells = U::GetCellIndexes(6, 3);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[4].X(), 1);
    EXPECT_EQ(cells[4].Y(), 1);
    EXPECT_EQ(TableSize(3, 2).CellCount(), 6);
}

// The first part of a type's name gives the labels down the side, the second those along the top.
// Swapping the two functions would turn each table on its side.
TEST(NumberCoordinateModel, EachTypeNamesItsRowLabelsFirstAndNoneFails) {
    struct Case {
        CoordinateType type;
        const std::vector<std::string>* rows;
        const std::vector<std::string>* columns;
    };
    const Case cases[] = {
        {CoordinateType::HIRAGANA_NUMBER, &U::HiraganaCharacters(), &U::NumberCharacters()},
        {CoordinateType::NUMBER_HIRAGANA, &U::NumberCharacters(), &U::HiraganaCharacters()},
        {CoordinateType::KATAKANA_NUMBER, &U::KatakanaCharacters(), &U::NumberCharacters()},
        {CoordinateType::NUMBER_KATAKANA, &U::NumberCharacters(), &U::KatakanaCharacters()},
        {CoordinateType::HIRAGANA_KATAKANA, &U::HiraganaCharacters(), &U::KatakanaCharacters()},
        {CoordinateType::KATAKANA_HIRAGANA, &U::KatakanaCharacters(), &U::HiraganaCharacters()},
    };
    // The addresses are compared, not the texts: both functions have to hand out the shared label
    // lists themselves, not copies.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(&U::GetVerticalCharacters(c.type), c.rows);
        EXPECT_EQ(&U::GetHorizontalCharacters(c.type), c.columns);
    }
    // These sizes set how large a table can be. A side labelled with numbers ends at 9, one with
    // kana at 10.
    EXPECT_EQ(U::NumberCharacters().size(), 9u);
    EXPECT_EQ(U::HiraganaCharacters().size(), 10u);
    EXPECT_EQ(U::KatakanaCharacters().size(), 10u);
    EXPECT_EQ(U::NumberCharacters().front(), "1");
    // NONE and a value past the last type must both throw, so a bad type cannot quietly get some
    // other type's labels.
    for (CoordinateType bad : {CoordinateType::NONE, static_cast<CoordinateType>(7)}) {
        EXPECT_THROW(U::GetVerticalCharacters(bad), Platform::NotImplementedException);
        EXPECT_THROW(U::GetHorizontalCharacters(bad), Platform::NotImplementedException);
    }
}

// The spaces inside the brackets belong to the text. The screen tests look for a row or column
// label together with the spaces and comma next to it, so a change of spacing breaks them too.
TEST(NumberCoordinateModel, APositionReadsRowLabelThenColumnLabelInFullWidthBrackets) {
    EXPECT_EQ(U::GetPositionText(U::HiraganaCharacters()[0], "3"), "（ " + U::HiraganaCharacters()[0] + " , 3 ）");
    EXPECT_EQ(U::GetPositionText("2", U::KatakanaCharacters()[5]), "（ 2 , " + U::KatakanaCharacters()[5] + " ）");
    // A column given as an int reads just like one given as a string.
    EXPECT_EQ(U::GetPositionText("2", 7), "（ 2 , 7 ）");
}

// y points up and row 0 is at the top. For three columns and two rows, x is column - 1 and y is
// 0.5 - row, so cell 4 (column 1, row 1) stands at (0, -0.5). Labels lie one spacing beyond the
// first row and the first column. Halves are exact in floating point, so the lists can be compared
// with ==.
TEST(NumberCoordinateModel, CellsCentreOnTheOriginWithLabelsOneCellAboveAndLeft) {
    const U::TableLayout layout = U::GetLayout(TableSize(3, 2), 1.0f);
    const std::vector<glm::vec2> cells{{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {0, -0.5f}, {1, -0.5f}};
    const std::vector<glm::vec2> columns{{-1, 1.5f}, {0, 1.5f}, {1, 1.5f}};
    const std::vector<glm::vec2> rows{{-2, 0.5f}, {-2, -0.5f}};
    EXPECT_EQ(layout.cells, cells);
    EXPECT_EQ(layout.columnLabels, columns);
    EXPECT_EQ(layout.rowLabels, rows);
    // The wider table sounds its column labels; a square one its row labels.
    EXPECT_TRUE(U::IsColumnLabelsPlaySe(TableSize(3, 2)));
    // Only a table with more columns than rows sounds its column labels; equal sides fall to the
    // row labels.
    EXPECT_FALSE(U::IsColumnLabelsPlaySe(TableSize(3, 3)));
    EXPECT_FALSE(U::IsColumnLabelsPlaySe(TableSize(2, 3)));
    // Spacing scales every place.
    EXPECT_EQ(U::GetLayout(TableSize(2, 2), 2.0f).rowLabels, (std::vector<glm::vec2>{{-3, 1}, {-3, -1}}));
}

// Fault checks one row and returns the first thing wrong as text, empty when there is none. Check
// runs it over a table and throws, with the table and task named in front.
TEST(NumberCoordinateModel, TheRowCheckRefusesTablesPastTheirLabelsAndChoicesPastTheRowAndColumn) {
    // readsChoiceCount is false for screens that do not use the choice count. The last two cases
    // show that even 0 or 6 choices then pass on a 3 x 3 table.
    struct Case {
        WorkNumberCoordinate1Master row;
        bool readsChoiceCount;
        const char* fault;  // nullptr: the row holds up
    };
    // The task id is fixed at 1, as the fault text leaves it out.
    const auto row = [](int columns, int rows, int type, int choices) {
        return WorkNumberCoordinate1Master(1, columns, rows, static_cast<CoordinateType>(type), choices);
    };
    // The target's row and column together hold columns + rows - 1 cells, the target counted once:
    // 9 + 10 - 1 = 18 choices still pass, while 3 + 3 - 1 = 5 refuses 6. Type 1 allows 9 columns
    // and 10 rows, type 2 the reverse. A 1 x 1 table is refused although its single choice would
    // fit; 2 x 1 is the smallest case that passes.
    const Case cases[] = {
        {row(3, 3, 1, 5), true, nullptr},
        {row(9, 10, 1, 18), true, nullptr},
        {row(10, 3, 1, 2), true, "10 columns, its labels name 1-9"},
        {row(3, 10, 2, 2), true, "10 rows, its labels name 1-9"},
        {row(10, 10, 5, 2), true, nullptr},
        {row(11, 3, 6, 2), true, "11 columns, its labels name 1-10"},
        {row(0, 3, 1, 2), true, "0 columns, its labels name 1-9"},
        {row(1, 1, 1, 1), true, "a table of one cell"},
        {row(2, 1, 1, 2), true, nullptr},
        {row(3, 3, 0, 2), true, "coordinate type 0 is none of 1-6"},
        {row(3, 3, 7, 2), true, "coordinate type 7 is none of 1-6"},
        {row(3, 3, 1, 6), true, "6 choices, the target's row and column hold 5 cells"},
        {row(3, 3, 1, 0), true, "0 choices, the target's row and column hold 5 cells"},
        {row(3, 3, 1, 0), false, nullptr},
        {row(3, 3, 1, 6), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.ToString());
        // A std::string must not be built from a null pointer, so a null fault is turned into the
        // empty string first.
        EXPECT_EQ(NumberCoordinateRows::Fault(c.row, c.readsChoiceCount), c.fault ? std::string(c.fault) : std::string());
    }
    // The good row stands first, so Check has to go on past it, and the id 7 shows that the
    // message names the faulty task and not its place in the table.
    const std::vector<WorkNumberCoordinate1Master> rows{row(3, 3, 1, 2), WorkNumberCoordinate1Master(7, 3, 3, CoordinateType::NONE, 2)};
    // Caught by hand because the message itself is compared. If nothing is thrown, ADD_FAILURE
    // reports it.
    try {
        NumberCoordinateRows::Check("Master/x", rows, true);
        ADD_FAILURE() << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Master/x task 7: coordinate type 0 is none of 1-6");
    }
}

// Every task of every coordinate work holds up under its screen's check, and every label a table of its
// size shows is spoken: a kana by that kana (katakana as hiragana), a number by its number voice.
TEST(NumberCoordinateContent, EveryShippedTaskHoldsUpAndEveryLabelItShowsHasAVoice) {
    const std::vector<std::string> works{"number_coordinate_1", "number_coordinate_2", "number_coordinate_3", "number_coordinate_4",
                                         "number_coordinate_5"};
    // Counts the tasks that went through the loops. Without it, tables that came back empty could
    // slip past the voice checks; five works of 50 tasks make 250.
    int checked = 0;
    for (const std::string& id : works) {
        SCOPED_TRACE(id);
        const WorkRow* row = WorkRows::FindShipped(id);
        ASSERT_NE(row, nullptr);
        WorkRowTables tables(*row);
        const auto& rows = tables.Get<WorkNumberCoordinate1Master>("tasks").All();
        // Works 1 and 2 read the choice count.
        const bool readsChoiceCount = id == "number_coordinate_1" || id == "number_coordinate_2";
        EXPECT_NO_THROW(NumberCoordinateRows::Check(row->TablePath("tasks"), rows, readsChoiceCount));
        std::vector<int> ids;
        for (const WorkNumberCoordinate1Master& task : rows) {
            ids.push_back(task.TaskId());
            const auto& columns = U::GetHorizontalCharacters(task.GetCoordinateType());
            const auto& labels = U::GetVerticalCharacters(task.GetCoordinateType());
            // Takes just the labels this table shows, columns first: a 3 x 3 table gives six. The
            // iterator sums need the table to be no larger than its label lists, the rule the row
            // check above tests.
            std::vector<std::string> shown(columns.begin(), columns.begin() + task.TableColumn());
            shown.insert(shown.end(), labels.begin(), labels.begin() + task.TableRow());
            for (const std::string& label : shown) {
                const auto voice = VoiceUtils::GetVoiceFileName(label);
                // The voice is dereferenced next, so a label without a file name has to stop the
                // test here.
                ASSERT_TRUE(voice.has_value()) << label;
                const std::string heard = TestSupport::HeardVoice(*voice);
                EXPECT_EQ(heard.find("(no voice"), std::string::npos) << label << ": " << heard;
                // One index serves both kana lists, as they have the same length and order. A
                // katakana label at place k must be heard as the hiragana at k. Number labels
                // match neither list and get only the check above.
                const size_t kana = U::KatakanaCharacters().size();
                for (size_t k = 0; k < kana; ++k)
                    if (label == U::KatakanaCharacters()[k] || label == U::HiraganaCharacters()[k]) { EXPECT_EQ(heard, U::HiraganaCharacters()[k]) << label; }
            }
            ++checked;
        }
        // Comparing with the full run 1 to 50 catches a missing, doubled or misplaced task id,
        // which a mere count would not.
        std::vector<int> expected;
        for (int t = 1; t <= 50; ++t) expected.push_back(t);
        EXPECT_EQ(ids, expected);
        // The read-out's word between the labels is spoken too.
        for (const std::string& voice : row->Title("reading").voices)
            if (voice.front() != '{') { EXPECT_EQ(TestSupport::HeardVoice(voice).find("(no voice"), std::string::npos) << voice; }
    }
    EXPECT_EQ(checked, 250);
}

}  // namespace
