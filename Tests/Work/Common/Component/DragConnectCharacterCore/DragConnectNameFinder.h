#pragma once
#include <functional>
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::DragConnectNameFinder {

// A work on the drag-connect core answered by a line from its picture's dot to the name panel whose
// text is the picture's own (right) or the other one (wrong). correctText(task): that own name, or
// nullptr while the task's controller is not there.
WorkPlayerSupport::AnswerFinder OwnNameLine(std::function<const std::string*(Platform::Node* task)> correctText);

// The same for a controller that keeps the own name: TWork::*text is read from the task's root.
template <class TWork, const std::string& (TWork::*Text)() const>
WorkPlayerSupport::AnswerFinder OwnNameLine() {
    return OwnNameLine([](Platform::Node* task) -> const std::string* {
        auto* work = task->GetComponent<TWork>();
        return work ? &(work->*Text)() : nullptr;
    });
}

}  // namespace MyProject::DragConnectNameFinder
