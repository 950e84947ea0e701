/*
 * Provides the subtraction family of the shared word-problem core: drawing a problem, building
 * wrong pairs and triples from its formula, and playing the spoken formula. Drawing goes through
 * one row picker that is created on first use, and the playback functions forward to the helper
 * shared with addition. A constant at the end registers the draw and the two wrong-number builders
 * under "minus" during static initialisation, so the core can call them through that key.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractSentence/Common/NumberSubtractSentenceUtils.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentencePicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject::NumberSubtractSentenceUtils {

namespace {
using Core = NumberAdditionSubtractSentenceCore::SentenceFamilyRows<WorkNumberSubtractSentence1Master, WorkNumberSubtractSentence1PatternMaster,
                                                                     WorkNumberSubtract1PatternMasterTableObject>;

// The function-local static is built once, on the first draw, and then shared by later ones. This
// avoids relying on the order in which statics of different source files are initialised.
const Core& Rows() {
    // The first lambda gives the numbers a task may use, the second the number of a formula row to
    // match against them. The return type is spelled out because a deduced one would drop the
    // reference and copy the vector.
    static const Core rows{"subtraction word problem", [](const WorkNumberSubtractSentence1Master& task) -> const std::vector<int>& { return task.LeftNumbers(); },
                           [](const WorkNumberSubtract1PatternMaster& formula) { return formula.LeftNumber(); }};
    return rows;
}
}  // namespace

NumberAdditionSubtractSentenceCore::SentenceProblem GetPatternMaster(const WorkMixPatternSetupData& setupData,
                                                                     const NumberAdditionSubtractSentenceCore::Limits& limits) {
    return Rows().Pick(setupData, limits);
}

std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongPairs(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    // For 9 − 4 this gives the single pair (4, 9).
    return {{formula.SecondNumber(), formula.FirstNumber()}};
}

std::vector<NumberAdditionSubtractSentenceCore::WrongNumbers> WrongTriples(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    // For 9 − 4 = 5 the core gets 9, 4 and 5 in that order, and the mixed-up triples are (9, 5,
    // 4), (5, 9, 4), (4, 5, 9) and (5, 4, 9). The order of the arguments matters, since the core
    // sees only positions.
    const auto [l, r, t] = formula.Deconstruct();
    return NumberAdditionSubtractSentenceCore::MixedUpTriples(l, r, t);
}

// Both vectors are taken by reference and used across a wait, so the caller must keep them alive
// until the returned task completes; awaiting the call in the same expression does that.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, const std::vector<int>& numbers,
                                  const std::vector<const Platform::Component*>& formulaComponents) {
    Platform::Task<> play = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(component, isSubtract, workMixScene, numbers, formulaComponents);
    co_await play;
}

// For a caller that holds the five parts of the formula separately instead of in lists; no vector
// has to be kept alive here.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, int leftNumber, int rightNumber,
                                  int resultNumber, const Platform::Component* leftNumberText, const Platform::Component* symbolText,
                                  const Platform::Component* rightNumberText, const Platform::Component* equalText,
                                  const Platform::Component* resultNumberText) {
    Platform::Task<> play = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(component, isSubtract, workMixScene, leftNumber, rightNumber, resultNumber,
                                                                                leftNumberText, symbolText, rightNumberText, equalText, resultNumberText);
    co_await play;
}

namespace {
// The bool exists only so that its initialiser runs the registration. Just the functions'
// addresses are passed, in the order draw, pairs, triples.
const bool kRegistered = NumberAdditionSubtractSentenceCore::RegisterFamily("minus", {&GetPatternMaster, &WrongPairs, &WrongTriples});
}  // namespace

}  // namespace MyProject::NumberSubtractSentenceUtils
