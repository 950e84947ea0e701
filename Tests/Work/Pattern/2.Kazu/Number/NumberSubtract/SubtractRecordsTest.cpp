// The subtraction task and problem records: how their stored rows read, which row a task finds, and
// the shipped problem table every subtraction work picks from.
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace {

using namespace MyProject;
using Ints = std::vector<int>;

// Wraps row objects in the "m_all" array that ParseTable reads, so each test writes just its rows.
// Several rows are joined by commas inside the one string.
std::string Table(const std::string& rows) { return "{\"m_all\": [" + rows + "]}"; }

// The lists are neither ascending nor descending, so a reader that sorted [4, 1, 2] would fail.
// Two rows share task 3 with different lists, which shows which of them the search takes.
TEST(SubtractTaskRows, ListsReadInStoredOrderAndTheFirstRowOfATaskWins) {
    const auto rows = WorkNumberSubtraction1Master::ParseTable(
        Table(R"({"a": 3, "b": [4, 1, 2], "c": [9, 7]}, {"a": 3, "b": [0], "c": [5]}, {"a": 4, "b": [], "c": []})"),
        "work_number_subtraction_1");
    ASSERT_EQ(rows.size(), 3u);
    const WorkNumberSubtraction1Master* found = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 3);
    // Compared by address, not by content: the search hands back a pointer into rows, so rows has
    // to outlive found.
    ASSERT_EQ(found, &rows[0]);
    EXPECT_EQ(found->CorrectCounts(), (Ints{4, 1, 2}));
    EXPECT_EQ(found->FirstCounts(), (Ints{9, 7}));
    // A task id that no row has gives a null pointer, not an exception, so callers have to test
    // for it.
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 5), nullptr);
}

// Each record keeps its columns under the letters the shipped tables use; a record read back from its
// own text is the same record.
TEST(SubtractTaskRows, EveryRecordReadsItsColumnsByLetterAndRoundTrips) {
    // at(0) throws on an empty table, and auto copies the row out of it, so the row stays usable
    // after the parsed table is gone.
    const auto difference = WorkNumberSubtraction2Master::ParseTable(Table(R"({"a": 1, "b": [2], "c": [5, 6]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(difference.TaskId(), difference.CorrectCounts(), difference.FirstCounts()), std::make_tuple(1, Ints{2}, Ints{5, 6}));

    // The same letter means a different column from one record to the next: "c" is the result list
    // here and the right-number list in the next record. The two lists of a row differ, so reading
    // them the wrong way round fails.
    const auto upToTen = WorkNumberSubtractUpToTen1Master::ParseTable(Table(R"({"a": 2, "b": [9, 10], "c": [0, 3]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(upToTen.TaskId(), upToTen.LeftNumbers(), upToTen.ResultNumbers()), std::make_tuple(2, Ints{9, 10}, Ints{0, 3}));

    const auto lessThan = WorkNumberSubtractLessThan1Master::ParseTable(Table(R"({"a": 3, "b": [8], "c": [1, 2, 3]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(lessThan.TaskId(), lessThan.LeftNumbers(), lessThan.RightNumbers()), std::make_tuple(3, Ints{8}, Ints{1, 2, 3}));

    // Only "b" is a list here; "c" to "f" are single numbers, and the column count comes before
    // the row count.
    const auto grid = WorkNumberSubtractGrid1Master::ParseTable(Table(R"({"a": 4, "b": [5, 6], "c": 2, "d": 4, "e": 3, "f": 2})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(grid.TaskId(), grid.LeftNumbers(), grid.AnswerCount(), grid.ChoiceCount(), grid.Column(), grid.Row()),
              std::make_tuple(4, Ints{5, 6}, 2, 4, 3, 2));

    const auto sentence = WorkNumberSubtractSentence1Master::ParseTable(Table(R"({"a": 5, "b": 2, "c": [7, 8], "d": [1]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(sentence.TaskId(), sentence.Category(), sentence.LeftNumbers(), sentence.HideIndexes()),
              std::make_tuple(5, 2, Ints{7, 8}, Ints{1}));

    const auto three = WorkNumberSubtractThree1Master::ParseTable(Table(R"({"a": 6, "b": [9], "c": [1, 2]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(three.TaskId(), three.FirstNumbers(), three.ResultNumbers()), std::make_tuple(6, Ints{9}, Ints{1, 2}));

    const auto threeNew = WorkNumberSubtractThreeNew1Master::ParseTable(Table(R"({"a": 7, "b": [10, 12], "c": [5]})"), "t").at(0);
    EXPECT_EQ(std::make_tuple(threeNew.TaskId(), threeNew.FirstNumbers(), threeNew.Subtrahends()), std::make_tuple(7, Ints{10, 12}, Ints{5}));

    // ToString writes one row object, which Table can wrap again as a table of one. Comparing the
    // texts covers whatever columns the text holds without needing an equality operator on the
    // record.
    const auto back = WorkNumberSubtractGrid1Master::ParseTable(Table(grid.ToString()), "t");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ToString(), grid.ToString());
}

TEST(SubtractTaskRows, ADamagedRowNamesTheTableTheRowAndTheField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Rows are counted from 0 in the message, so the damaged second row is "row 1": its "b" is a
    // number where a list is expected. In the other table "c" is left out altogether.
    for (const Case& c : {Case{Table(R"({"a": 1, "b": [1], "c": [2]}, {"a": 2, "b": 3, "c": [2]})"), "row 1 field 'b'"},
                          Case{Table(R"({"a": 1, "b": [1]})"), "field 'c' is missing"}}) {
        SCOPED_TRACE(c.text);
        try {
            WorkNumberSubtractUpToTen1Master::ParseTable(c.text, "work_number_subtract_up_to_ten_1");
            // Reached only when parsing returns normally. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "read without complaint";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("work_number_subtract_up_to_ten_1"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(SubtractThreeTermRows, ComposeTheirTextsAndNumbersAndHaveNoVoiceLists) {
    // The arguments are the three terms and then the result: 9 - 2 - 3 = 4.
    const WorkNumberSubtractThree1PatternMaster row(9, 2, 3, 4);
    EXPECT_EQ(row.FormulaText(), "9-2-3");
    EXPECT_EQ(row.FormulaTextWithResultNumber(), "9-2-3=4");
    EXPECT_EQ(row.Numbers(), (Ints{9, 2, 3, 4}));
    EXPECT_EQ(row.NumbersWithoutResult(), (Ints{9, 2, 3}));
    EXPECT_EQ(row.ThirdNumber(), 3);
    EXPECT_TRUE(row.IsSubtract());
    EXPECT_EQ(row.Symbol(), "-");
    // Three values come back for a row of four numbers: the first, the second and the result. The
    // 3 is left out, so 9, 2 and 4 do not form a subtraction on their own; the third term has to
    // be asked for separately.
    EXPECT_EQ(row.Deconstruct(), std::make_tuple(9, 2, 4));
    // Both voice lists throw instead of coming back empty, so code that handles rows through a
    // shared base must not ask a three-term row for its voices.
    EXPECT_THROW(row.VoiceFileNames(), Platform::InvalidOperationException);
    EXPECT_THROW(row.VoiceFileNamesWithoutResult(), Platform::InvalidOperationException);
}

TEST(SubtractThreeTermRows, AStoredRowKeepsTheNumbersWrittenAtImport) {
    // "a1" holds the terms alone and "a2" the terms with the result, stored next to the single
    // numbers "a" to "d".
    const auto rows = WorkNumberSubtractThree1PatternMaster::ParseTable(
        Table(R"({"a": 9, "b": 2, "c": 3, "d": 4, "a1": [9, 2, 3], "a2": [9, 2, 3, 4]})"), "work_number_subtract_three_1_pattern");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Numbers(), (Ints{9, 2, 3, 4}));
    // A row read from a table and one built from its four numbers must write the same text, so the
    // two ways of making a row cannot drift apart in what they write.
    EXPECT_EQ(rows[0].ToString(), WorkNumberSubtractThree1PatternMaster(9, 2, 3, 4).ToString());
    // The table object gets its own copy of the rows and is then read through the addition table's
    // base. The text reached that way must still be the subtraction's, with all three terms.
    WorkNumberSubtractThree1PatternMasterTableObject table{std::vector<WorkNumberSubtractThree1PatternMaster>(rows)};
    const WorkNumberAddition1PatternMasterTableObjectBase& base = table;
    ASSERT_EQ(base.AbstractAll().size(), 1u);
    EXPECT_EQ(base.AbstractAll()[0]->FormulaTextWithResultNumber(), "9-2-3=4");
}

// Every work that subtracts picks from this one table, so each fact it may ask must be there, true
// and only once, with the texts and voices the screens read.
TEST(SubtractProblems, TheShippedTableHoldsEveryFactUpToTwentyOnce) {
    // The table path below is relative to the resource root, so the root has to be set before
    // Load.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    std::set<std::pair<int, int>> facts;
    for (const WorkNumberSubtract1PatternMaster& row : problems->All()) {
        SCOPED_TRACE(row.FormulaTextWithResultNumber());
        // With the checks on the next lines this bounds each row to 0 <= right <= left <= 20.
        // Given those bounds and no repeats, the final count alone proves that no fact is missing.
        EXPECT_GE(row.RightNumber(), 0);
        EXPECT_LE(row.LeftNumber(), 20);
        EXPECT_EQ(row.LeftNumber() - row.RightNumber(), row.ResultNumber());
        EXPECT_GE(row.ResultNumber(), 0);
        EXPECT_EQ(row.FormulaTextWithResultNumber(),
                  std::to_string(row.LeftNumber()) + "-" + std::to_string(row.RightNumber()) + "=" + std::to_string(row.ResultNumber()));
        EXPECT_EQ(row.VoiceFileNames().size(), 5u);
        // The second voice is the same file in every row. at() throws on a list that is too short,
        // which matters because the size check above does not stop the test.
        EXPECT_EQ(row.VoiceFileNames().at(1), "common/064_common.ogg");
        // insert reports false in second when the pair is already there, so a repeated fact is
        // named by the trace of its row.
        EXPECT_TRUE(facts.insert({row.LeftNumber(), row.RightNumber()}).second) << "twice";
    }
    // Left number n has n + 1 right numbers, 0 to n, so the total is 1 + 2 + ... + 21 = 231.
    EXPECT_EQ(facts.size(), 231u) << "every left number from 0 to 20 with every right number up to it";
}

}  // namespace
