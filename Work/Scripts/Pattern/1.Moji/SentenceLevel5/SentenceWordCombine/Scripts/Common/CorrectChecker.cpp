/*
 * Compares each placement with the orders allowed for the sentence and settles on one order as
 * soon as a right answer fits no other. IsCorrect therefore changes state, and its result can
 * depend on the calls made before it.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Scripts/Common/CorrectChecker.h"

#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"

namespace MyProject::SentenceWordCombine {

const std::vector<CorrectChecker::Indexes> CorrectChecker::MULTI_CORRECT_INDEXES_ARRAY = {{0, 1, 2, 3}, {1, 0, 2, 3}};
const std::vector<CorrectChecker::Indexes> CorrectChecker::SINGLE_CORRECT_INDEXES_ARRAY = {{0, 1, 2, 3}};

CorrectChecker::CorrectChecker(const WorkSentenceWordCombine1PatternMaster& patternMaster) : CorrectChecker(patternMaster.IsMultiCorrect()) {}

CorrectChecker::CorrectChecker(bool isMultiCorrect)
    : m_allIndexesArray(isMultiCorrect ? MULTI_CORRECT_INDEXES_ARRAY : SINGLE_CORRECT_INDEXES_ARRAY) {}

bool CorrectChecker::IsCorrect(int dropIndex, int wordIndex) {
    // A slot outside 0 to 3 counts as wrong and leaves the state alone; the check also guards the
    // indexing below.
    if (dropIndex < 0 || dropIndex >= static_cast<int>(Indexes{}.size())) return false;
    const auto at = static_cast<size_t>(dropIndex);
    if (m_correctIndexes) return (*m_correctIndexes)[at] == wordIndex;
    const Indexes* fitting = nullptr;
    int count = 0;
    for (const Indexes& indexes : m_allIndexesArray) {
        if (indexes[at] != wordIndex) continue;
        if (count++ == 0) fitting = &indexes;
    }
    // Only an answer that rules the other order out decides.
    if (count == 1) {
        // With both orders open, element 1 in slot 0 fits only {1, 0, 2, 3}: from then on slot 1
        // takes element 0 alone. Element 2 in slot 2 fits both orders, so it is right but decides
        // nothing.
        m_correctIndexes = *fitting;
        m_isMulti = (*fitting)[0] == 1;
    }
    return count > 0;
}

}  // namespace MyProject::SentenceWordCombine
