// The load checks of the number, money, weekday and position kanji tables: each bad row is refused
// naming its table, its id and what is wrong; the number-change forms give the task's numbers.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTableRefusal.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiNumberTables;

// Builds a table from bare JSON rows through the row type's own parser. The rows are pasted
// between the array brackets, so a case can hold several rows separated by commas, as the
// duplicate cases do.
template <class Row>
MasterTableObject<Row> Table(const std::string& rows) {
    return MasterTableObject<Row>(Row::ParseTable(R"({"m_all": [)" + rows + "]}", "test"));
}

using KanjiTableTest::Refusal;

struct Case {
    const char* rows;
    // Matched as a part of the message, so a case can stop early, as "money: task 10: a second
    // row" does.
    const char* refusal;  // "" when the rows hold up
};

// Runs check once for each case and compares the message it is refused with. A failing case does
// not stop the ones after it, and the trace prints its rows.
void ExpectCases(const std::vector<Case>& cases, const std::function<void(const std::string&)>& check) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string refusal = Refusal([&] { check(c.rows); });
        // The two outcomes need separate checks: searching a message for an empty string succeeds
        // at position 0, so a row that should hold up would pass even when it was refused.
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}

// Words pair with kanji by position, so 月 and 火 with their two words swapped are refused at the
// first pair, yet there may be fewer words than kanji, as in task 2. Places count characters from
// 0, not bytes: 月よう日 has places 0 to 3, and 右手 has 0 and 1, so 2 and -1 both fall outside.
TEST(KanjiNumberTables, MissionRowsNeedKanjiWordsThatHoldThemAndPlacesInsideTheWords) {
    // The check looks words up among the kanji_word rows, so the shipped tables have to be in
    // reach for as long as the cases run.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    ExpectCases(
        {
            {R"({"a": 1, "b": ["月", "火"], "c": ["月よう日", "火よう日"], "d": [], "e": [0, 3]})", ""},
            {R"({"a": 2, "b": ["右", "左", "上"], "c": ["右手"], "d": [], "e": []})", ""},
            {R"({"a": 3, "b": ["月"], "c": ["月よう日"], "d": [], "e": []}, {"a": 3, "b": ["月"], "c": [], "d": [], "e": []})",
             "week: task 3: a second row of the task"},
            {R"({"a": 4, "b": [], "c": [], "d": [], "e": []})", "week: task 4: no kanji"},
            {R"({"a": 5, "b": ["月"], "c": ["げつようび"], "d": [], "e": []})", "week: task 5: word げつようび has no kanji_word row"},
            {R"({"a": 6, "b": ["月", "火"], "c": ["火よう日", "月よう日"], "d": [], "e": []})", "week: task 6: word 火よう日 does not hold 月"},
            {R"({"a": 7, "b": ["右"], "c": ["右手"], "d": [], "e": [2]})", "week: task 7: place 2 is outside 右手"},
            {R"({"a": 8, "b": ["右"], "c": ["右手"], "d": [], "e": [-1]})", "week: task 8: place -1 is outside 右手"},
        },
        [](const std::string& rows) { CheckMissionRows(Table<WorkKanjiMissionMaster>(rows), "week"); });
}

// Each sum must be a known coin or note, and the name of the money asked must hold the kanji: 千円さつ
// has 円 but no 玉. The offers may include the money asked as long as another one remains, so 500
// with offers of 500 and 100 holds up while 10 with just 10 does not. A place has to fit each name
// asked: 3 is past the end of 一円玉, with places 0 to 2.
TEST(KanjiNumberTables, MoneyRowsNeedCoinsWhoseNamesHoldTheKanjiAndAWrongMoneyToOffer) {
    ExpectCases(
        {
            {R"({"a": 1, "b": "円", "c": [1, 10, 100], "d": [1, 5, 10, 50], "e": [0]})", ""},
            {R"({"a": 2, "b": "玉", "c": [500], "d": [500, 100], "e": [1, 2, 3]})", ""},
            {R"({"a": 3, "b": "円玉", "c": [1], "d": [5], "e": []})", "money: task 3: kanji 円玉 is not one character"},
            {R"({"a": 4, "b": "円", "c": [], "d": [5], "e": []})", "money: task 4: no money to ask"},
            {R"({"a": 5, "b": "円", "c": [3], "d": [5], "e": []})", "money: task 5: 3 yen is no coin or note"},
            {R"({"a": 6, "b": "円", "c": [1], "d": [5, 7], "e": []})", "money: task 6: 7 yen is no coin or note"},
            {R"({"a": 7, "b": "玉", "c": [1000], "d": [5], "e": []})", "money: task 7: 千円さつ does not hold 玉"},
            {R"({"a": 8, "b": "円", "c": [10], "d": [10], "e": []})", "money: task 8: no wrong money beside 10 yen"},
            {R"({"a": 9, "b": "円", "c": [1, 10], "d": [5], "e": [3]})", "money: task 9: place 3 is outside 一円玉"},
            {R"({"a": 10, "b": "円", "c": [1], "d": [5], "e": []}, {"a": 10, "b": "円", "c": [1], "d": [5], "e": []})", "money: task 10: a second row"},
            // The 10000-yen note has no kanji name: neither asked nor offered.
            {R"({"a": 11, "b": "円", "c": [10000], "d": [5], "e": []})", "money: task 11: 10000 yen has no kanji name"},
            {R"({"a": 12, "b": "円", "c": [1], "d": [5, 10000], "e": []})", "money: task 12: 10000 yen has no kanji name"},
        },
        [](const std::string& rows) { CheckMoneyCoinRows(Table<WorkKanjiMoneyCoin1Master>(rows), "money"); });
}

// Drawn numbers are put into the format as text and the result must stay within 0 to 999. For x00
// the 5 gives 500 but the 12 gives 1200, so one bad number in the list refuses the pattern.
// Placeholders begin with x and appear once each, and a number form may use just those of its
// format: xy is refused beside x0. Kanji forms have limits of their own: no 千, and no drawn number
// without a single numeral, such as 11.
TEST(KanjiNumberTables, NumberChangePatternsGiveNumbersUpTo999AndWrongFormsOfNumerals) {
    ExpectCases(
        {
            {R"({"a": 1, "b": "x0", "c": [2, 3, 4], "d": ["x", "x百"], "e": ["x", "x00"]})", ""},
            {R"({"a": 2, "b": "250", "c": [], "d": ["二十五"], "e": ["205", "520"]})", ""},
            {R"({"a": 3, "b": "xyz", "c": [1, 9], "d": ["xyz", "x十y"], "e": ["zyx"]})", ""},
            {R"({"a": 4, "b": "", "c": [], "d": [], "e": []})", "change: pattern 4: no format"},
            {R"({"a": 5, "b": "1a", "c": [], "d": [], "e": []})", "change: pattern 5: format 1a holds more than digits"},
            {R"({"a": 6, "b": "y0", "c": [1], "d": [], "e": []})", "change: pattern 6: format y0 holds more than digits"},
            {R"({"a": 7, "b": "xx", "c": [1], "d": [], "e": []})", "change: pattern 7: format xx names a number twice"},
            {R"({"a": 8, "b": "x", "c": [], "d": [], "e": []})", "change: pattern 8: no numbers for format x"},
            {R"({"a": 9, "b": "x00", "c": [5, 12], "d": [], "e": []})", "change: pattern 9: x00 gives 1200, outside 0 to 999"},
            {R"({"a": 10, "b": "x0", "c": [5], "d": [], "e": ["xy"]})", "change: pattern 10: number form xy holds more than digits"},
            {R"({"a": 11, "b": "x0", "c": [5], "d": [], "e": ["x000"]})", "change: pattern 11: x000 gives 5000, outside 0 to 999"},
            {R"({"a": 12, "b": "x0", "c": [5], "d": ["x千"], "e": []})", "change: pattern 12: kanji form x千 holds 千"},
            {R"({"a": 13, "b": "x", "c": [5, 11], "d": ["x"], "e": []})", "change: pattern 13: number 11 has no kanji numeral"},
            {R"({"a": 14, "b": "1", "c": [], "d": [], "e": []}, {"a": 14, "b": "2", "c": [], "d": [], "e": []})", "change: pattern 14: a second row of the pattern"},
        },
        [](const std::string& rows) { CheckNumberChangePatternRows(Table<WorkKanjiNumberChange1PatternMaster>(rows), "change"); });
}

TEST(KanjiNumberTables, NumberChangeTasksNameRowsOfThePatternTable) {
    // Two sound patterns with ids 1 and 2 for the tasks to name. The third case asks for 1 and 3,
    // so the message must name the missing 3 and not the 1 that exists.
    const auto patterns = Table<WorkKanjiNumberChange1PatternMaster>(R"({"a": 1, "b": "10", "c": [], "d": [], "e": []}, {"a": 2, "b": "20", "c": [], "d": [], "e": []})");
    ExpectCases(
        {
            {R"({"a": 1, "b": [1, 2]})", ""},
            {R"({"a": 2, "b": []})", "tasks: task 2: no pattern"},
            {R"({"a": 3, "b": [1, 3]})", "tasks: task 3: no pattern 3"},
        },
        [&](const std::string& rows) { CheckNumberChangeTaskRows(Table<WorkTaskPatternMaster>(rows), "tasks", patterns); });
}

// A format is filled in two ways from the same draw. The placeholders take the numbers by name,
// not by where they stand: with 1, 2 and 3 drawn, zyx has x = 1, y = 2 and z = 3 and gives 321 and
// 三二一.
TEST(KanjiNumberTables, AFormatsPlaceholdersTakeTheDrawnNumbers) {
    struct Form {
        const char* format;
        // Numbers for x, y and z in that order; empty for a format of plain digits.
        std::vector<int> drawn;
        int count;
        int number;
        // What FormatKanji makes of the format. It replaces placeholders and leaves the rest
        // alone, so the digits of 250 and the 1 of 1x stay as digits.
        const char* kanji;
    };
    // The two kinds of zero differ. A drawn 0 writes nothing in kanji, so xy with 2 and 0 is 二
    // although its number is 20; a 0 written in the format stays, so x0y with 3 and 4 is 三0四 and
    // 304.
    for (const Form& f : {Form{"250", {}, 0, 250, "250"}, Form{"x", {7}, 1, 7, "七"}, Form{"1x", {3}, 1, 13, "1三"},
                          Form{"xy", {2, 0}, 2, 20, "二"}, Form{"x0y", {3, 4}, 2, 304, "三0四"}, Form{"zyx", {1, 2, 3}, 3, 321, "三二一"}}) {
        EXPECT_EQ(PlaceholderCount(f.format), f.count) << f.format;
        EXPECT_EQ(FormatNumber(f.format, f.drawn), f.number) << f.format;
        EXPECT_EQ(FormatKanji(f.format, f.drawn), f.kanji) << f.format;
    }
    // Dropping the zero keeps the numeral well formed: with 0 and 5 the x vanishes and 十五 is left,
    // the proper word for 15.
    EXPECT_EQ(FormatKanji("x十y", std::vector<int>{0, 5}), "十五") << "nothing for a number below 1";
    // Two placeholders need two numbers; a short draw throws and does not leave y in the text.
    EXPECT_THROW(FormatNumber("xy", std::vector<int>{1}), Platform::ArgumentException);
    // 11 takes two characters, 十一, so no single numeral can stand in for the placeholder.
    EXPECT_THROW(FormatKanji("x", std::vector<int>{11}), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
