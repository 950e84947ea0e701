#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace AdditionCoreTest {

// A kind's core always gets a row from its host: a board that sets up a layout's template directly
// hands it the first shipped row of the kind whose template that is (nullptr for a layout that is no
// kind). The kind's title is every row's.
inline std::unique_ptr<TestSupport::ShippedWorkRow> KindRowOf(const std::string& templatePath) {
    for (const MyProject::WorkRow& row : MyProject::WorkRows::Shipped().Rows())
        if (MyProject::WorkPatternTemplate::PathOf(row) == templatePath) return std::make_unique<TestSupport::ShippedWorkRow>(row.Id());
    return nullptr;
}

// The choices a shipped row of a layout's kind offers for the problem left + right, sorted.
template <class Core>
std::vector<int> RowChoices(const std::string& patternId, int left, int right) {
    const TestSupport::ShippedWorkRow work(patternId);
    std::vector<int> shown = Core::ChoiceNumbers(work.Row(), MyProject::WorkNumberAddition1PatternMaster(left, right));
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace AdditionCoreTest
