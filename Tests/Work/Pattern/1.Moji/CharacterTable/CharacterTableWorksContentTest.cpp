// The kana table works' rows: every shipped task asks only kana that have a cell in its work's tables,
// every kana of the card and sample pools has exactly one cell, and rows that do not are refused at
// load naming their task.
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"

namespace MyProject {
namespace {

namespace Data = CharacterTableData;
using Basic = WorkDrawCharacterFillCharacterMaster;
using Voiced = WorkDakutenHandakutenTableMaster;

// How many cells of the tables show each kana.
std::map<std::string, int> CellCounts(const std::vector<Data::TableCharacterData>& tables) {
    std::map<std::string, int> counts;
    // The counts add up over all tables, so a kana gives 2 whether it stands twice in one table or
    // once in each of two. Blanks never enter the map, which lets its size serve as the number of
    // different kana.
    for (const auto& table : tables)
        for (const std::string& c : Sorvel::StringExtensionMethods::SplitByOneCharacter(table.characters))
            if (!Data::IsBlank(c)) ++counts[c];
    return counts;
}

// Checks the pool against the tables in both directions: the pool loop finds a kana that has no
// cell, and the loop over the cells finds a kana that should not be there or stands twice.
TEST(CharacterTableWorksContent, EveryKanaOfAPoolHasOneCellInBothFormsOfItsTables) {
    // The cells field is the expected number of different kana over all tables of the case, with
    // blanks left out. The pool is held by reference while the tables and texts are copies owned
    // by the case.
    struct Case { const char* name; std::vector<Data::TableCharacterData> tables; std::vector<std::string> texts; const std::vector<std::string>& pool; size_t cells; };
    for (const Case& c : {Case{"basic", Data::BasicTables(), Data::BasicTableTexts(), CharacterTableWorks::BasicPool("あ"), 46},
                          Case{"voiced", Data::VoicedTables(), Data::VoicedTableTexts(), CharacterTableWorks::VoicedPool("が"), 45}}) {
        const std::map<std::string, int> cells = CellCounts(c.tables);
        EXPECT_EQ(cells.size(), c.cells) << c.name;
        // A missing kana is compared as 0, so the failure names it and the loop goes on; calling
        // at() without the count would throw and end the test at the first gap.
        for (const std::string& kana : c.pool) EXPECT_EQ(cells.count(kana) ? cells.at(kana) : 0, 1) << c.name << " " << kana;
        // Beside the pool only the plain columns the voiced ones stand next to.
        const auto& basic = CharacterTableWorks::BasicPool("あ");
        // The size check alone would let a wrong kana stand in for a missing one, so the cells are
        // also looked up one by one.
        for (const auto& [kana, count] : cells) {
            const bool inPool = std::find(c.pool.begin(), c.pool.end(), kana) != c.pool.end();
            EXPECT_TRUE(inPool || std::find(basic.begin(), basic.end(), kana) != basic.end()) << c.name << " " << kana;
            // This repeats the single-cell rule for the plain kana beside the voiced pool, which
            // the pool loop above does not reach.
            EXPECT_EQ(count, 1) << c.name << " " << kana;
        }
        // Stops the test on a mismatch, because the loop below uses one index for both vectors.
        ASSERT_EQ(c.texts.size(), c.tables.size());
        for (size_t t = 0; t < c.tables.size(); ++t) {
            std::string joined;
            // Line breaks alone are dropped, so blanks stay in the joined text and have to stand
            // at the same places as in the table.
            for (const std::string& ch : Sorvel::StringExtensionMethods::SplitByOneCharacter(c.texts[t]))
                if (ch != "\n") joined += ch;
            EXPECT_EQ(joined, c.tables[t].characters) << c.name << " table " << t << ": the text form shows the same cells";
            // The cells have to fill whole lines, with blanks where no kana stands. With a column
            // value of 5, 12 cells would leave a remainder of 2 and fail.
            EXPECT_EQ(Sorvel::StringExtensionMethods::SplitByOneCharacter(c.tables[t].characters).size() % static_cast<size_t>(c.tables[t].column), 0u);
        }
        // The katakana of the same kana find the same table.
        for (const std::string& kana : c.pool) {
            const std::string katakana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(kana);
            // The addresses are compared, so both forms have to lead to the very same table
            // object; two tables with equal contents would not pass.
            EXPECT_EQ(&Data::FindTable(c.tables, katakana), &Data::FindTable(c.tables, kana)) << katakana;
        }
    }
}

TEST(CharacterTableWorksContent, EveryShippedRowAsksKanaOfItsTablesAndTenMissionsOfFiveUseThem) {
    // Declared before the engine and therefore destroyed after it; both live through all the cases
    // below.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    struct Case { const char* work; const char* kind; bool isVoiced; };
    for (const Case& c : {Case{"character_table_select_1", "CharacterTableSelectCore", false}, Case{"character_table_find_1", "CharacterTableSelectFindCore", false},
                          Case{"character_table_draw_1", "CharacterTableDrawCore", false},
                          Case{"dakuten_handakuten_table_select_1", "CharacterTableSelectCore", true},
                          Case{"dakuten_handakuten_table_find_1", "CharacterTableSelectFindCore", true},
                          Case{"dakuten_handakuten_table_draw_1", "CharacterTableDrawCore", true}}) {
        SCOPED_TRACE(c.work);
        // The row id is the work id with the suffix added, such as character_table_draw_1_1, while
        // the mission check below takes the work id without it.
        const TestSupport::ShippedWorkRow shipped(std::string(c.work) + "_1");
        EXPECT_EQ(shipped.Row().Kind().name, c.kind);
        EXPECT_EQ(shipped.Row().Is("table", "voiced"), c.isVoiced);
        const std::string& path = shipped.Row().TablePath("tasks");
        // The voiced and the plain tasks are two different master types, each with its own loader
        // and validator, so the cases cannot share one path.
        if (c.isVoiced) {
            const auto voiced = Voiced::LoadTableObject(path);
            // An empty table ends the test here, before its rows are validated and counted.
            ASSERT_FALSE(voiced->All().empty());
            EXPECT_NO_THROW(CharacterTableWorks::ValidateVoiced(*voiced, path));
            KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(c.work, voiced->All());
        } else {
            const auto basic = Basic::LoadTableObject(path);
            ASSERT_FALSE(basic->All().empty());
            EXPECT_NO_THROW(CharacterTableWorks::ValidateBasic(*basic, path));
            KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(c.work, basic->All());
        }
    }
}

// Each bad row is task 7 and follows a good task 1, so a message naming task 7 shows that the
// faulty row was found and not simply the first one.
TEST(CharacterTableWorksContent, ARowAskingAKanaWithoutACellIsRefusedNamingItsTask) {
    struct Case { bool isVoiced; const char* characters; const char* why; };
    // The bad kana stands second in あが and first in aい, so both places are covered. か is refused
    // for the voiced work although the voiced tables may show plain columns beside their own kana:
    // what may be asked is narrower than what may be shown.
    for (const Case& c : {Case{false, "", "no kana to ask"}, Case{false, "あが", "が is no cell"}, Case{false, "aい", "a is no cell"},
                          Case{true, "がか", "か is no cell"}, Case{true, "ゔ", "ゔ is no cell"}, Case{false, "ゐ", "ゐ is no cell"}}) {
        try {
            if (c.isVoiced) CharacterTableWorks::ValidateVoiced(CharacterTableWorks::VoicedTable({Voiced(1, "が"), Voiced(7, c.characters)}), "rows");
            else CharacterTableWorks::ValidateBasic(CharacterTableWorks::BasicTable({Basic(1, "あ"), Basic(7, c.characters)}), "rows");
            // Reached when the validator returns without throwing. An exception of another type
            // passes the catch below, and the test framework reports it as a failure.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("rows task 7"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // Katakana is accepted in a plain row, also when mixed with hiragana, so the refusals above
    // are not about the script.
    EXPECT_NO_THROW(CharacterTableWorks::ValidateBasic(CharacterTableWorks::BasicTable({Basic(1, "アいン")}), "rows"));
}

}  // namespace
}  // namespace MyProject
