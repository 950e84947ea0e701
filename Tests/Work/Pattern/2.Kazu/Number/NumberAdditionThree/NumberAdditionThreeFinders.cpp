/*
 * Works out the right answer to a three-number addition by reading the numbers off the screen and
 * adding them. One sum covers the picture groups' numbers, the other the formula's. Either sum is
 * handed as a function to the shared button or keypad finder, so the numbers are read from the
 * task passed in, not when the finder is made. The yes-or-no screen instead compares the group sum
 * with the number in the title. The table at the end ties each controller class name to its
 * finder.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionThree/NumberAdditionThreeFinders.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionThreeFinders {

using WorkPlayerSupport::NumberShownAt;

namespace {
int Sum(Platform::Node* task, const std::string& first, const std::string& second, const std::string& third) {
    return NumberShownAt(task, first) + NumberShownAt(task, second) + NumberShownAt(task, third);
}
int GroupSum(Platform::Node* task) { return Sum(task, "FirstNumber", "SecondNumber", "ThirdNumber"); }
int FormulaSum(Platform::Node* task) { return Sum(task, "Formula/First", "Formula/Second", "Formula/Third"); }
}  // namespace

WorkPlayerSupport::AnswerFinder PictureTotal() { return WorkPlayerSupport::NumberButtonFinder(GroupSum); }

WorkPlayerSupport::AnswerFinder FormulaChoice() { return WorkPlayerSupport::NumberButtonFinder(FormulaSum); }

WorkPlayerSupport::AnswerFinder YesOrNo() {
    auto isSum = [](Platform::Node* task) { return GroupSum(task) == NumberAdditionWorkFinders::EmphasisedNumberInTitle(); };
    // The first function gives the right tap and the second the wrong one, so the names swap
    // between them. Groups of 5, 4 and 4 under a title naming 13 make Yes right; 5, 3 and 4 add up
    // to 12 and make No right. A null task gives null before any number is read.
    return {[isSum](Platform::Node* task) { return task ? task->Find(isSum(task) ? "Yes" : "No") : nullptr; },
            [isSum](Platform::Node* task) { return task ? task->Find(isSum(task) ? "No" : "Yes") : nullptr; }};
}

WorkPlayerSupport::AnswerFinder FormulaOnKeypad() { return WorkPlayerSupport::NumberKeypadFinder(FormulaSum); }

WorkPlayerSupport::AnswerFinder PictureTotalOnKeypad() { return WorkPlayerSupport::NumberKeypadFinder(GroupSum); }

}  // namespace MyProject::NumberAdditionThreeFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionThreeCarryUp4Controller", {&NumberAdditionThreeFinders::PictureTotalOnKeypad}},
    {"NumberAdditionThreeCore1Controller", {&NumberAdditionThreeFinders::PictureTotal}},
    {"NumberAdditionThreeCore2Controller", {&NumberAdditionThreeFinders::FormulaChoice}},
    {"NumberAdditionThreeCore3Controller", {&NumberAdditionThreeFinders::YesOrNo}},
    {"NumberAdditionThreeCore5Controller", {&NumberAdditionThreeFinders::FormulaOnKeypad}},
};
}  // namespace
}  // namespace MyProject
