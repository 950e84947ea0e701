/*
 * Checks the arithmetic rows, their JSON form, the tables that hold them, the answer choices built
 * from them and the word problems. A row keeps its operands and total and carries values derived
 * from them, such as formula texts and voice file lists. Which of these are computed and which are
 * taken as given depends on how the row came about: a constructor or copy computes the derived
 * values, while parsing keeps what the JSON says. The table tests point the resource root at the
 * fixture folder before they load, and the choice tests repeat their calls because the selection
 * is left open.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

TEST(ArithmeticRows, AdditionFromTwoNumbersComputesTotalTextsAndVoices) {
    // With two operands the constructor adds them itself; other tests pass the total as a third
    // argument.
    const WorkNumberAddition1PatternMaster row(3, 4);
    EXPECT_EQ(row.TotalNumber(), 7);
    EXPECT_EQ(row.Numbers(), (Ints{3, 4, 7}));
    EXPECT_EQ(row.NumbersWithoutResult(), (Ints{3, 4}));
    EXPECT_EQ(row.FormulaText(), "3+4");
    EXPECT_EQ(row.FormulaTextWithResultNumber(), "3+4=7");
    // The voices follow the spoken formula: first operand, plus, second operand, equals, result.
    // The number in a number file is padded to three digits.
    EXPECT_EQ(row.VoiceFileNames(), (Strings{"number_basic/003_number_basic.ogg", "common/040_common.ogg", "number_basic/004_number_basic.ogg",
                                             "common/041_common.ogg", "number_basic/007_number_basic.ogg"}));
    // Drops both the equals voice and the result, leaving the question alone.
    EXPECT_EQ(row.VoiceFileNamesWithoutResult(), (Strings{"number_basic/003_number_basic.ogg", "common/040_common.ogg", "number_basic/004_number_basic.ogg"}));
    EXPECT_FALSE(row.IsSubtract());
    EXPECT_EQ(row.Symbol(), "+");
    EXPECT_EQ(row.Deconstruct(), std::make_tuple(3, 4, 7));
}

TEST(ArithmeticRows, SubtractionUsesTheMinusVoiceAndSymbol) {
    const WorkNumberSubtract1PatternMaster row(9, 4, 5);
    EXPECT_EQ(row.FormulaText(), "9-4");
    EXPECT_EQ(row.FormulaTextWithResultNumber(), "9-4=5");
    // The operator stands between the operands, so it is the second entry. The at call throws on a
    // short list instead of reading past its end.
    EXPECT_EQ(row.VoiceFileNames().at(1), "common/064_common.ogg");
    EXPECT_EQ(row.VoiceFileNames().size(), 5u);
    EXPECT_TRUE(row.IsSubtract());
    EXPECT_EQ(row.Symbol(), "-");
    EXPECT_EQ(row.Deconstruct(), std::make_tuple(9, 4, 5));
}

TEST(ArithmeticRows, CopyWithNewTotalKeepsOperandsAndRecomputesEveryDerivedValue) {
    const WorkNumberAddition1PatternMaster source(3, 4);
    // An empty optional keeps the source value, so only the total changes. The odd sum 3+4=9 is
    // deliberate: it proves that the given total is used and the texts and voices are rebuilt from
    // it.
    const WorkNumberAddition1PatternMaster copy(source, std::nullopt, std::nullopt, 9);
    EXPECT_EQ(copy.LeftNumber(), 3);
    EXPECT_EQ(copy.RightNumber(), 4);
    EXPECT_EQ(copy.FormulaTextWithResultNumber(), "3+4=9");
    EXPECT_EQ(copy.Numbers(), (Ints{3, 4, 9}));
    EXPECT_EQ(copy.VoiceFileNames().back(), "number_basic/009_number_basic.ogg");
    // Changing an operand does not add again: the row now reads 5+4 but still holds 7. A caller
    // who wants a matching total has to pass it.
    const WorkNumberAddition1PatternMaster left(source, 5, std::nullopt, std::nullopt);
    EXPECT_EQ(left.FormulaText(), "5+4");
    EXPECT_EQ(left.TotalNumber(), 7) << "a copy keeps the stored total, it does not add";
}

TEST(ArithmeticRows, NumbersWithoutAVoiceGiveEmptyEntries) {
    const WorkNumberAddition1PatternMaster row(60, 50);
    // The total is 110. The entry stays in the list as an empty string, so the other voices keep
    // their positions and callers must expect empty names.
    EXPECT_EQ(row.VoiceFileNames().back(), "");
    EXPECT_EQ(row.VoiceFileNames().front(), "number_basic/060_number_basic.ogg");
}

TEST(ArithmeticRows, ThreeTermsComposeTextsAndRefuseVoiceLists) {
    const WorkNumberAdditionThree1PatternMaster row(2, 3, 4, 9);
    EXPECT_EQ(row.Numbers(), (Ints{2, 3, 4, 9}));
    EXPECT_EQ(row.NumbersWithoutResult(), (Ints{2, 3, 4}));
    EXPECT_EQ(row.FormulaText(), "2+3+4");
    EXPECT_EQ(row.FormulaTextWithResultNumber(), "2+3+4=9");
    // Rows with three terms offer numbers and texts only; asking for voices throws instead of
    // returning an empty list.
    EXPECT_THROW(row.VoiceFileNames(), Platform::InvalidOperationException);
    EXPECT_THROW(row.VoiceFileNamesWithoutResult(), Platform::InvalidOperationException);
}

TEST(ArithmeticRows, FormulaSymbolFollowsItsSubtractColumn) {
    // The fourth argument is the subtract flag. Unlike the addition and subtraction types, whose
    // symbol is fixed, this type can be either.
    const WorkNumberFormula1FormulaMaster minus(8, 3, 5, true), plus(2, 3, 5, false);
    EXPECT_EQ(minus.Symbol(), "-");
    EXPECT_EQ(plus.Symbol(), "+");
    EXPECT_EQ(minus.Numbers(), (Ints{8, 3, 5}));
    EXPECT_EQ(minus.NumbersWithoutResult(), (Ints{8, 3}));
    EXPECT_EQ(minus.Deconstruct(), std::make_tuple(8, 3, 5));
}

TEST(ArithmeticRows, StoredRowsAreReadAsTheyStandWithDerivedFields) {
    // The stored total and texts are used as stored, even when they do not add up.
    const std::string text = R"({"m_all": [{"a": 1, "b": 2, "c": 4, "a1": [1, 2, 4], "b1": [1, 2], "c1": "1+2", "d1": "1+2=4",
        "e1": ["x"], "f1": ["y"]}]})";
    // The total 4 for 1+2 and the one-entry voice list could not come from a computation, so
    // finding them again proves that parsing recomputes nothing. Of the two lists, f1 is the one
    // with the result.
    const auto rows = WorkNumberAddition1PatternMaster::ParseTable(text, "work_number_addition_1_pattern");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TotalNumber(), 4);
    EXPECT_EQ(rows[0].FormulaTextWithResultNumber(), "1+2=4");
    EXPECT_EQ(rows[0].VoiceFileNames(), Strings{"y"});
}

TEST(ArithmeticRows, DamagedRowsNameTableRowAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Three kinds of damage: a text where a boolean is needed, a missing field, and a document
    // without the row array.
    for (const Case& c : {Case{R"({"m_all": [{"a": 1, "b": 2, "c": 3, "d": "yes", "a1": [], "b1": []}]})", "row 0 field 'd'"},
                          Case{R"({"m_all": [{"a": 1, "b": 2, "c": 3, "d": true, "a1": []}]})", "field 'b1' is missing"},
                          Case{R"({"rows": []})", "no row array m_all"}}) {
        try {
            WorkNumberFormula1FormulaMaster::ParseTable(c.text, "work_number_formula_1_formula");
            ADD_FAILURE() << c.text;
        } catch (const MasterDataException& e) {
            // The table name is required in all three cases, so that a message can be traced to
            // its data.
            EXPECT_NE(std::string(e.what()).find("work_number_formula_1_formula"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(ArithmeticRows, RowsRoundTripThroughTheirJson) {
    const WorkNumberSubtract1PatternMaster row(12, 5, 7);
    const auto back = WorkNumberSubtract1PatternMaster::ParseTable("{\"m_all\": [" + row.ToString() + "]}", "t");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ToString(), row.ToString());
    // The derived lists are written out too. Without them the text could not be read back, since a
    // missing field is an error.
    EXPECT_NE(row.ToString().find("\"f1\""), std::string::npos);
}

TEST(ArithmeticTables, AbstractViewSharesTheTypedRows) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    auto table = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_1_pattern");
    ASSERT_EQ(table->All().size(), 3u);
    ASSERT_EQ(table->AbstractAll().size(), 3u);
    // The abstract view holds pointers to the typed rows and no copies, so it must not outlive the
    // table.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(table->AbstractAll()[i], &table->All()[i]);
    const WorkNumberAddition1PatternMasterTableObjectBase& base = *table;
    EXPECT_EQ(base.AbstractAll()[2]->FormulaTextWithResultNumber(), "5+5=10");
    int total = 0;
    // Iterating over the base table yields row pointers. The three totals are 7, 7 and 10, which
    // makes 24.
    for (const WorkNumberAddition1PatternMasterBase* row : base) total += row->ResultNumber();
    EXPECT_EQ(total, 24);
    auto sevens = WorkNumberAddition1PatternMasterBaseExtensionMethods::FindAllByResultNumber(base.AbstractAll(), 7);
    ASSERT_EQ(sevens.size(), 2u);
    // Matches keep the table order: the row that starts with 3 comes before the one that starts
    // with 2.
    EXPECT_EQ(sevens[0]->FirstNumber(), 3);
    EXPECT_EQ(sevens[1]->FirstNumber(), 2);
    // The search also accepts the typed rows directly, and no match gives an empty list.
    EXPECT_TRUE(WorkNumberAddition1PatternMasterBaseExtensionMethods::FindAllByResultNumber(table->All(), 99).empty());
}

TEST(ArithmeticTables, MissingTableFailsClearly) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    // While this object lives, log echo is off, so errors logged by the failing loads stay out of
    // the test output.
    MasterTest::ErrorLines errors;
    EXPECT_THROW(WorkNumberSubtract1PatternMasterTableObject::Load("Master/no_such_table"), MasterTableMissingException);
    EXPECT_THROW(WorkNumberFormula1FormulaMaster::LoadTableObject("Master/no_such_table"), MasterTableMissingException);
}

TEST(ChoiceNumbers, AlwaysHoldTheCorrectNumberAscendingAndDistinct) {
    std::vector<WorkNumberFormula1FormulaMaster> rows;
    // The rows are sums such as 5+0=5. The result 5 appears twice, so a selection that did not
    // remove repeats could offer it twice.
    for (int result : {5, 5, 7, 8, 9}) rows.emplace_back(result, 0, result, false);
    for (int round = 0; round < 30; ++round) {
        const Ints choices = IWorkNumberAdditionSubtractFormulaMasterExtensionMethods::CreateChoiceNumbers(rows, 7, 3);
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end()));
        // Three choices from the distinct results 5, 7, 8 and 9 must include 7, for example 5, 7,
        // 9. A purely random pick could miss it.
        EXPECT_NE(std::find(choices.begin(), choices.end(), 7), choices.end());
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u);
        for (int c : choices) EXPECT_TRUE(c == 5 || c == 7 || c == 8 || c == 9) << c;
    }
}

TEST(ChoiceNumbers, OnlyTheCorrectNumberWhenNothingElseIsLeft) {
    std::vector<WorkNumberAddition1PatternMaster> same{WorkNumberAddition1PatternMaster(3, 4), WorkNumberAddition1PatternMaster(2, 5)};
    // Both rows give 7, so there is no wrong answer to add, and the list stays at one entry
    // although four were asked for.
    EXPECT_EQ(IWorkNumberAdditionSubtractFormulaMasterExtensionMethods::CreateChoiceNumbers(same, 7, 4), Ints{7});
    std::vector<WorkNumberAddition1PatternMaster> other{WorkNumberAddition1PatternMaster(1, 1), WorkNumberAddition1PatternMaster(2, 2)};
    // The correct number is included even though no row has it as a result: the totals here are 2
    // and 4.
    EXPECT_EQ(IWorkNumberAdditionSubtractFormulaMasterExtensionMethods::CreateChoiceNumbers(other, 7, 1), Ints{7});
}

TEST(WordProblems, FoundByPatternIdAndCategoryThreeNeedsFourPieces) {
    // The first argument is the pattern id and the second the category. The rows differ in both,
    // so the piece counts can be told apart: category 1 needs three voice pieces, category 3 needs
    // four.
    const std::vector<WorkNumberAdditionSentence1PatternMaster> rows{
        WorkNumberAdditionSentence1PatternMaster(1, 1, "{0}が  {1}  います。{2}  くると  なんびき？", HowToCountType::HIKI, {"1", "2"},
                                                 {"a.ogg", "b.ogg", "c.ogg"}),
        WorkNumberAdditionSentence1PatternMaster(2, 3, "{0}が  {1}  と  {2}  で  {3}", HowToCountType::KO, {"101"}, {"a.ogg", "b.ogg", "c.ogg", "d.ogg"})};
    EXPECT_EQ(IHasPatternIdMasterExtensionMethods::FindByPatternId(rows, 2), &rows[1]);
    EXPECT_EQ(IHasPatternIdMasterExtensionMethods::FindByPatternId(rows, 3), nullptr);
    EXPECT_EQ(rows[0].RequiredVoicePieceCount(), 3);
    EXPECT_EQ(rows[1].RequiredVoicePieceCount(), 4);
    EXPECT_FALSE(rows[0].IsSubtract());
    // The kind of sentence comes from the type, so even a row with empty lists knows that it is a
    // subtraction.
    const WorkNumberSubtractSentence1PatternMaster minus(1, 1, "{0}", HowToCountType::HON, {}, {});
    EXPECT_TRUE(minus.IsSubtract());
    const auto back = WorkNumberAdditionSentence1PatternMaster::ParseTable("{\"m_all\": [" + rows[1].ToString() + "]}", "t");
    // The counting word is an enum value in the row and must survive being written to JSON and
    // read back.
    EXPECT_EQ(back.at(0).GetHowToCountType(), HowToCountType::KO);
    EXPECT_EQ(back.at(0).VoiceFileNames().size(), 4u);
}
