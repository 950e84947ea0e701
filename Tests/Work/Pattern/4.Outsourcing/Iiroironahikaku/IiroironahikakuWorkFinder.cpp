#include "Tests/Work/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuWorkFinder.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuController.h"

namespace MyProject::IiroironahikakuWorkFinder {

namespace {
using Work::IiroironahikakuController::IiroironahikakuController;

Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* screen = task ? task->GetComponent<IiroironahikakuController>() : nullptr;
    if (!screen) return nullptr;
    ButtonEvent* button = isRight ? screen->m_correctButton.Get() : screen->m_incorrectButton1.Get();
    return button ? button->GetNode() : nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Button(task, true); };
    finder.wrong = [](Platform::Node* task) { return Button(task, false); };
    return finder;
}

}  // namespace MyProject::IiroironahikakuWorkFinder
