/*
 * Builds one multiplication question with five distinct choices that include the product. The
 * constructor does all the work, and the values do not change afterwards.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServiceParentalGateData.h"
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

namespace {
// Every pair of positive factors whose product is at most 9, but 1 x 1.
const std::vector<std::pair<int, int>>& Pairs() {
    // Products run from 2 to 9, which keeps each one inside the 1 to 9 range the choices are drawn
    // from. Built once and shared.
    static const std::vector<std::pair<int, int>> pairs = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
                                                           {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {4, 1},
                                                           {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}};
    return pairs;
}
}  // namespace

TermsOfServiceParentalGateData::TermsOfServiceParentalGateData() {
    namespace Seq = Sorvel::EnumerableExtensionMethods;
    const auto [number1, number2] = Seq::ElementAtRandom(Pairs());
    m_number1 = number1;
    m_number2 = number2;
    m_answer = number1 * number2;

    std::vector<int> numbers(9);
    std::iota(numbers.begin(), numbers.end(), 1);
    Seq::Shuffle(numbers);
    m_answerArray.assign(numbers.begin(), numbers.begin() + 5);
    // Replacing the last choice keeps all five different, as the product was not among them. For 2
    // x 3 with 3, 9, 1, 7, 4 drawn, the 4 becomes 6; the second shuffle keeps the product from
    // always standing last in such cases.
    if (std::find(m_answerArray.begin(), m_answerArray.end(), m_answer) == m_answerArray.end()) {
        m_answerArray.back() = m_answer;
        Seq::Shuffle(m_answerArray);
    }
}

}  // namespace MyProject
