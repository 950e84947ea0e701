/*
 * Finds the button to press for a right or a wrong answer on the choose-word screen, and registers
 * that finder under the controller's class name; choices and text buttons are paired by index, so
 * both lists must keep one order.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/ChooseWord/ChooseWordFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/SentenceChooseWordCore.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ChooseWordWorks {

namespace {
Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceLevel5::SentenceChooseWordCore>() : nullptr;
    if (!work || !work->Blank()) return nullptr;
    // Comparing the match with isRight serves both answers: with choices A, B and correct word B,
    // true gives button 1 and false button 0.
    for (size_t i = 0; i < work->Choices().size() && i < work->TextButtons().size(); ++i)
        if ((work->Choices()[i] == work->Correct()) == isRight) return work->TextButtons()[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder WordButton() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

}  // namespace MyProject::ChooseWordWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceChooseWordCore", {&ChooseWordWorks::WordButton}},
};
}  // namespace
}  // namespace MyProject
