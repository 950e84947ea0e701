#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class IWorkNumberAdditionSubtractPatternMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

// The subtraction word problems (sign "minus"): a row's tables "tasks" (WorkNumberSubtractSentence1Master),
// "sentences" (WorkNumberSubtractSentence1PatternMaster) and "formulas" (WorkNumberSubtract1PatternMaster).
// A task draws its minuend without repeats in the work scene, a formula row of that minuend, and a
// per-picture sentence row of the task's category without repeats.
namespace MyProject::NumberSubtractSentenceUtils {

NumberAdditionSubtractSentenceCore::SentenceProblem GetPatternMaster(const WorkMixPatternSetupData& setupData,
                                                                     const NumberAdditionSubtractSentenceCore::Limits& limits);

// L - R = T: the operands swapped, (R, L).
std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongPairs(const IWorkNumberAdditionSubtractPatternMaster& formula);
// (L, T, R), (T, L, R), (R, T, L), (T, R, L): L - T = R is true but does not fit the sentence's story.
std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongTriples(const IWorkNumberAdditionSubtractPatternMaster& formula);

// The spoken formula of the shared read-out, for a screen of this family that reads its formula itself.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, const std::vector<int>& numbers,
                                  const std::vector<const Platform::Component*>& formulaComponents);
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, int leftNumber, int rightNumber,
                                  int resultNumber, const Platform::Component* leftNumberText, const Platform::Component* symbolText,
                                  const Platform::Component* rightNumberText, const Platform::Component* equalText,
                                  const Platform::Component* resultNumberText);

}  // namespace MyProject::NumberSubtractSentenceUtils
