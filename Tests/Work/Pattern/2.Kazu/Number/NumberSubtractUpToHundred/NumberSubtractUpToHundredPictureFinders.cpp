/*
 * Works out the answers to four subtraction screens from the numbers a task displays, and
 * registers them under the screens' controller class names. Each factory passes a small
 * calculation to the shared button or keypad finder, which applies it to the task node it is
 * given. The answer therefore follows the text on the screen and not the row the task was set up
 * from.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtractUpToHundred/NumberSubtractUpToHundredPictureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSubtractUpToHundredPictureFinders {

using WorkPlayerSupport::NumberShownAt;

namespace {
int SentenceResult(Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/RightNumber"); }
int FormulaResult(Platform::Node* task) { return NumberShownAt(task, "Formula/LeftNumber") - NumberShownAt(task, "Formula/RightNumber"); }
// The result is displayed here and the number taken away is asked for, so the two shown numbers
// are subtracted: 47 and 44 give 3.
int Fewer(Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/ResultNumber"); }
}  // namespace

WorkPlayerSupport::AnswerFinder SentenceChoice() { return WorkPlayerSupport::NumberButtonFinder(SentenceResult); }
WorkPlayerSupport::AnswerFinder FormulaChoice() { return WorkPlayerSupport::NumberButtonFinder(FormulaResult); }
// Uses the same calculation as SentenceChoice; only the way the number is entered differs.
WorkPlayerSupport::AnswerFinder SentenceOnKeypad() { return WorkPlayerSupport::NumberKeypadFinder(SentenceResult); }
WorkPlayerSupport::AnswerFinder HowManyFewer() { return WorkPlayerSupport::NumberButtonFinder(Fewer); }

}  // namespace MyProject::NumberSubtractUpToHundredPictureFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSubtractUpToHundred11Controller", {&NumberSubtractUpToHundredPictureFinders::HowManyFewer}},
    {"NumberSubtractUpToHundred6Controller", {&NumberSubtractUpToHundredPictureFinders::SentenceChoice}},
    {"NumberSubtractUpToHundred7Controller", {&NumberSubtractUpToHundredPictureFinders::FormulaChoice}},
    {"NumberSubtractUpToHundred9Controller", {&NumberSubtractUpToHundredPictureFinders::SentenceOnKeypad}},
};
}  // namespace
}  // namespace MyProject
