#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTermsQuestion.h"
#include <algorithm>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"

namespace MyProject::NumberTermsQuestion {

std::string Of(const WorkNumberAddition1PatternMasterBase& formula) {
    std::vector<int> terms = formula.NumbersWithoutResult();
    // The terms a subtraction takes away may swap; every term of an addition may.
    if (!terms.empty()) std::sort(terms.begin() + (formula.IsSubtract() ? 1 : 0), terms.end());
    std::string question = formula.Symbol();
    for (int term : terms) question += "," + std::to_string(term);
    return question;
}

}  // namespace MyProject::NumberTermsQuestion
