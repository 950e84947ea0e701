// The left-or-right screen is answered by the button of the side whose place shows the picture.
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::WisdomLeftRightFinder {

namespace {

Platform::Node* SideButton(Platform::Node* task, bool isRight) {
    Platform::Node* left = task ? task->Find("Left") : nullptr;
    Platform::Node* right = task ? task->Find("Right") : nullptr;
    if (!left || !right || left->ActiveSelf() == right->ActiveSelf()) return nullptr;
    const bool standsRight = right->ActiveSelf();
    return task->Find(standsRight == isRight ? "RightButton" : "LeftButton");
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SideButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return SideButton(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"WisdomLeftRight1Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::WisdomLeftRightFinder
