#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the word problems, from what their screens show: the amounts are the
// numbers of the sentence in order (left, right, then the result where the sentence tells it), the
// sign the one the formula buttons or texts show.
namespace MyProject::NumberSentenceFinders {

// The numbers the sentence shows, in order.
std::vector<int> SentenceNumbers(Platform::Node* task);

// Choose the formula: the button that shows left, sign, right (and "=" and the result); a wrong one:
// the other button.
WorkPlayerSupport::AnswerFinder FormulaChoice();
// Pick the number: the button of the operand the "?" box stands over, or of the result when the "?"
// is the result (left and right with the formula's sign); a wrong one: another button.
WorkPlayerSupport::AnswerFinder NumberChoice();

}  // namespace MyProject::NumberSentenceFinders
