/*
 * Works out the answer a number-writing screen calls for from what it shows, then has the shared
 * handwriting helper write it. The figure read from the screen is compared with the number the
 * handwriting asks for, and nothing is written when the two disagree. The registrations at the end
 * tie the controller class names to this finder.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/DrawNumberFlow/DrawNumberFlowFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSample/DrawNumberSampleController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectCountCore/DrawNumberSelectCountCoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectLargeNumber1/DrawNumberSelectLargeNumber1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction1/DrawNumberSubtraction1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction2/DrawNumberSubtraction2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::DrawNumberFlowFinders {

namespace Handwriting = NumberAdditionHandwriting;

// Tries the known controllers in turn and returns -1 when there is no task, no known controller or
// nothing readable.
int ShownAnswer(Platform::Node* task) {
    if (!task) return -1;
    // The sample screen's figure is the asked number itself, so the comparison in WrittenAnswer
    // can't disagree here.
    if (task->GetComponentInChildren<DrawNumberSample::DrawNumberSampleController>()) return Handwriting::AskedNumber(task);
    if (auto* work = task->GetComponentInChildren<DrawNumberSubtraction1::DrawNumberSubtraction1Controller>()) {
        // "7-3=": single digits on both sides of the minus sign.
        const std::string formula = work->m_defaultFormulaText->text();
        const size_t minus = formula.find('-');
        if (minus == std::string::npos) return -1;
        // For "7-3=" the minus is at index 1: the left piece is "7", the right one "3=", where
        // stoi stops at the equals sign, giving 4.
        return std::stoi(formula.substr(0, minus)) - std::stoi(formula.substr(minus + 1));
    }
    if (auto* work = task->GetComponentInChildren<DrawNumberSubtraction2::DrawNumberSubtraction2Controller>())
        return std::stoi(work->m_totalNumberText->text()) - std::stoi(work->m_leftNumberText->text());
    if (auto* work = task->GetComponentInChildren<DrawNumberSelectCountCore::DrawNumberSelectCountCoreController>()) {
        int shown = 0;
        // Inactive copies stay in the layout's list, so only those active in the hierarchy are
        // counted.
        for (const auto* copy : work->m_spriteButtonLayout->SpriteButtons()) shown += copy->GetNode()->ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    if (auto* work = task->GetComponentInChildren<DrawNumberSelectLargeNumber1::DrawNumberSelectLargeNumber1Controller>()) {
        std::vector<int> numbers;
        for (const auto* button : work->NumberButtons()) numbers.push_back(std::stoi(button->m_numberText->text()));
        if (numbers.empty()) return -1;
        const int asked = Handwriting::AskedNumber(task);
        const int largest = *std::ranges::max_element(numbers), smallest = *std::ranges::min_element(numbers);
        // The asked number decides between the two ends. With 12, 30 and 45, asking 12 gives 12
        // and anything else gives 45, so an asked 30 fails the caller's comparison.
        return asked == smallest ? smallest : largest;
    }
    return -1;
}

WorkPlayerSupport::AnswerFinder WrittenAnswer() {
    // Starts from the handwriting finder and replaces only its answer step.
    WorkPlayerSupport::AnswerFinder finder = Handwriting::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const int shown = ShownAnswer(task);
        // Returning false before any stroke reports that the task could not be answered; the wrong
        // number is derived only from a confirmed right one.
        if (shown < 0 || shown != Handwriting::AskedNumber(task)) return false;
        const int wrong = Handwriting::WrongNumber(shown);
        return Handwriting::WriteNumber(player, task, isRight ? shown : wrong);
    };
    return finder;
}

}  // namespace MyProject::DrawNumberFlowFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// A controller added here also needs its own branch in ShownAnswer, otherwise that returns -1 and
// WrittenAnswer refuses the task.
const AnswerRegistration registrations[]{
    {"DrawNumberSampleController", {&DrawNumberFlowFinders::WrittenAnswer, WorkResult::AllCorrect}},
    {"DrawNumberSelectCountCoreController", {&DrawNumberFlowFinders::WrittenAnswer, WorkResult::AllCorrect}},
    {"DrawNumberSelectLargeNumber1Controller", {&DrawNumberFlowFinders::WrittenAnswer, WorkResult::AllCorrect}},
    {"DrawNumberSubtraction1Controller", {&DrawNumberFlowFinders::WrittenAnswer, WorkResult::AllCorrect}},
    {"DrawNumberSubtraction2Controller", {&DrawNumberFlowFinders::WrittenAnswer, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
