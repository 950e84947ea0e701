#pragma once
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject {
class IWorkNumberAdditionSubtractPatternMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

// The addition word problems (sign "plus"): a row's tables "tasks" (WorkNumberAdditionSentence1Master),
// "sentences" (WorkNumberAdditionSentence1PatternMaster) and "formulas" (WorkNumberAddition1PatternMaster).
// A task draws its total without repeats in the work scene, a formula row of that total, and a
// per-picture sentence row of the task's category without repeats.
namespace MyProject::NumberAdditionSentenceUtils {

NumberAdditionSubtractSentenceCore::SentenceProblem GetPatternMaster(const WorkMixPatternSetupData& setupData,
                                                                     const NumberAdditionSubtractSentenceCore::Limits& limits);

// L + R = T: the wrong formulas (L, T), (T, L), (R, T), (T, R); never the swapped operands, which are right too.
std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongPairs(const IWorkNumberAdditionSubtractPatternMaster& formula);
// (L, T, R), (T, L, R), (R, T, L), (T, R, L).
std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongTriples(const IWorkNumberAdditionSubtractPatternMaster& formula);

}  // namespace MyProject::NumberAdditionSentenceUtils
