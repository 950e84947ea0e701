/*
 * Plugs addition into the shared word problem core. The core's row picker is set up with the
 * addition tables and told how to read totals from them, and two functions build the wrong
 * formulas from a formula's three numbers. All three functions are registered under the sign
 * "plus", through which the core can reach them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionSentence/Common/NumberAdditionSentenceUtils.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Master/Generated/WorkNumberAdditionSentenceTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentencePicker.h"

namespace MyProject::NumberAdditionSentenceUtils {

namespace {
using Core = NumberAdditionSubtractSentenceCore::SentenceFamilyRows<WorkNumberAdditionSentence1Master, WorkNumberAdditionSentence1PatternMaster,
                                                                     WorkNumberAddition1PatternMasterTableObject>;

const Core& Rows() {
    // Built on the first call and kept for the life of the program. The two accessors give the
    // core the totals a task may ask and the total a formula makes, the values by which tasks and
    // formulas are matched.
    static const Core rows{"addition word problem", [](const WorkNumberAdditionSentence1Master& task) -> const std::vector<int>& { return task.TotalNumbers(); },
                           [](const WorkNumberAddition1PatternMaster& formula) { return formula.TotalNumber(); }};
    return rows;
}
}  // namespace

NumberAdditionSubtractSentenceCore::SentenceProblem GetPatternMaster(const WorkMixPatternSetupData& setupData,
                                                                     const NumberAdditionSubtractSentenceCore::Limits& limits) {
    return Rows().Pick(setupData, limits);
}

std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongPairs(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    // For 3 + 5 = 8 the pairs are (3, 8), (8, 3), (5, 8) and (8, 5). A double such as 3 + 3 = 6
    // gives (3, 6) and (6, 3) twice each, so the list may hold repeats.
    const auto [l, r, t] = formula.Deconstruct();
    return {{l, t}, {t, l}, {r, t}, {t, r}};
}

std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongTriples(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    const auto [l, r, t] = formula.Deconstruct();
    return NumberAdditionSubtractSentenceCore::MixedUpTriples(l, r, t);
}

namespace {
// The initializer does the work during static initialization; the constant itself is not read
// here. It stores function pointers only, so the rows above are not built until a problem is first
// picked.
const bool kRegistered = NumberAdditionSubtractSentenceCore::RegisterFamily("plus", {&GetPatternMaster, &WrongPairs, &WrongTriples});
}  // namespace

}  // namespace MyProject::NumberAdditionSentenceUtils
