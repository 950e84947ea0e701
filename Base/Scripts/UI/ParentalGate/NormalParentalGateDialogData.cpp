/*
 * Builds one multiplication question in its constructor: it rejects unusable settings, draws
 * factors until the product qualifies, then mixes the product into randomly chosen other answers.
 */
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialogData.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

NormalParentalGateDialogData::NormalParentalGateDialogData(int answerCount, int numberMin, int numberMax, int answerMin,
                                                           int answerMax, const std::vector<int>& askedAnswers) {
    // Settings that could never reach answerMin, or offer no room for the answer, would loop or lie.
    if (numberMax <= numberMin || (numberMax - 1) * (numberMax - 1) < answerMin)
        throw Platform::ArgumentOutOfRangeException("numberMax");
    // From 11 up to but not including 100 there are 89 candidates; asking for more than exist
    // would make the resize below pad the list with zeros.
    if (answerCount < 1 || answerMax - answerMin < answerCount) throw Platform::ArgumentOutOfRangeException("answerCount");

    const auto isAsked = [&](int product) { return std::find(askedAnswers.begin(), askedAnswers.end(), product) != askedAnswers.end(); };
    // Finds out whether at least one product is still allowed; without one the drawing loop would
    // not end.
    bool anyLeft = false;
    for (int a = numberMin; a < numberMax && !anyLeft; ++a)
        for (int b = numberMin; b < numberMax && !anyLeft; ++b) anyLeft = a * b >= answerMin && !isAsked(a * b);
    if (!anyLeft) throw Platform::ArgumentOutOfRangeException("askedAnswers");

    auto& random = Sorvel::EnumerableExtensionMethods::Random();
    while (m_answer < answerMin || isAsked(m_answer)) {
        m_number1 = numberMin + random.Next(numberMax - numberMin);
        m_number2 = numberMin + random.Next(numberMax - numberMin);
        m_answer = m_number1 * m_number2;
    }
    std::vector<int> candidates;
    for (int n = answerMin; n < answerMax; ++n) candidates.push_back(n);
    Sorvel::EnumerableExtensionMethods::Shuffle(candidates);
    candidates.resize(static_cast<size_t>(answerCount));
    // The product may already be among the candidates, and then it must not be added twice. For 42
    // and {57, 23, 88, 14} the last entry gives way, {57, 23, 88, 42}, and the second shuffle
    // keeps 42 from standing last each time it is put in.
    if (std::find(candidates.begin(), candidates.end(), m_answer) == candidates.end()) {
        candidates.back() = m_answer;
        Sorvel::EnumerableExtensionMethods::Shuffle(candidates);
    }
    m_answerArray = std::move(candidates);
}

}  // namespace MyProject
