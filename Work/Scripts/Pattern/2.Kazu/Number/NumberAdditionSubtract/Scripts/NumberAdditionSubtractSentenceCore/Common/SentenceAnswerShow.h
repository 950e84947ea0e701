#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {

class IWorkNumberAdditionSubtractPatternMaster;

namespace NumberAdditionSubtractSentenceCore {

class SentenceScreen;

// What the word problems answered by a written number or by setting the formula share after a right
// answer, and the numbers their widgets can take.
namespace SentenceAnswerShow {

// The canvas reads one numeral and the spinners turn from 1 to 9: the fault of a number these
// widgets cannot show ("" when they can), for the family's load check.
std::string OneDigitFault(int number, const std::string& what);
std::string SpinnerFault(const IWorkNumberAdditionSubtractPatternMaster& formula);

// The start of a written number's correct show: the sentence's reading stopped, the number read (the
// title stops), shown in answerText, popped in, red and hopping, and the picture hopping. The answer
// text's component.
Platform::Component* ShowWrittenNumber(const Platform::Component* core, const SentenceScreen& screen, Platform::TextBase* answerText, int number);

// The end of every right answer here: the pause, the formula read over its parts (three parts end at
// the right number, five at the result), the second pause.
Platform::Task<> ReadFormulaAsync(const Platform::Component* core, const SentenceScreen& screen, std::vector<int> numbers,
                                  std::vector<const Platform::Component*> parts);

}  // namespace SentenceAnswerShow
}  // namespace NumberAdditionSubtractSentenceCore
}  // namespace MyProject
