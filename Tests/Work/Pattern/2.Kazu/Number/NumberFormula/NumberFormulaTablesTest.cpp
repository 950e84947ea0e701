// The shipped formula tables against what the five screens need of the table they draw from: true
// formulas, at least three results, a partner for every row, and results the fifth screen can show
// one off inside its bounds (else it would show a true formula as the wrong one).
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula5/NumberFormula5Controller.h"

namespace MyProject {
namespace {

constexpr int kScreenFormulas = 3;

TEST(NumberFormulaTables, EveryWorksTableHoldsWhatItsScreenNeeds) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // The fifth screen's bounds say the range of each table's results, both ends included.
    const TestSupport::ShippedWorkRow fifth("number_formula_5_1");
    for (int n = 1; n <= 5; ++n) {
        const std::string workId = "number_formula_" + std::to_string(n);
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow row(workId + "_1");
        WorkRowTables tables(row.Row());
        const char* name = NumberFormulaUtils::IsFirstTable(WorkId(workId)) ? "formulas_1" : "formulas_2";  // the table the screen draws from
        NumberFormulaUtils::Formulas all;
        for (const WorkNumberFormula1FormulaMaster& f : tables.Get<WorkNumberFormula1FormulaMaster>(name).All()) all.push_back(&f);
        const std::string& path = row.Row().TablePath(name);
        for (NumberFormulaUtils::Formula f : all)
            EXPECT_EQ(NumberFormulaUtils::Evaluate(f->FirstNumber(), f->Symbol(), f->SecondNumber()), f->ResultNumber())
                << path << ": " << f->FirstNumber() << f->Symbol() << f->SecondNumber();
        const bool first = NumberFormulaUtils::IsFirstTable(WorkId(workId));
        const int lower = fifth.Row().Int(first ? "first_table_lower" : "lower");
        const int upper = fifth.Row().Int(first ? "first_table_upper" : "upper");
        for (NumberFormulaUtils::Formula f : all) {
            EXPECT_GE(f->ResultNumber(), lower) << path;
            EXPECT_LE(f->ResultNumber(), upper) << path;
        }
        EXPECT_NO_THROW(NumberFormulaUtils::CheckCount(all, kScreenFormulas, path));
        EXPECT_NO_THROW(NumberFormulaUtils::CheckResults(all, kScreenFormulas, path));
        EXPECT_NO_THROW(NumberFormulaUtils::CheckPartners(all, path));
        if (n != 5) continue;
        for (NumberFormulaUtils::Formula f : all)
            EXPECT_FALSE(NumberFormula5::NumberFormula5Controller::WrongResults(f->ResultNumber(), lower, upper).empty())
                << path << ": the result " << f->ResultNumber() << " cannot be shown one off between " << lower << " and " << upper;
    }
}

}  // namespace
}  // namespace MyProject
