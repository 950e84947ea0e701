// Answers the outline-part work from the screen: the card of lines dragged onto the drop target that
// stands on the part. Every drop on it is right, so the wrong try lets the card go where it lies, over no
// target: no miss, the card glides home.
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject {
namespace {

WorkPlayerSupport::AnswerFinder DragOntoThePart() {
    WorkPlayerSupport::AnswerFinder finder;
    auto target = [](Platform::Node* task, bool isRight) { return task ? task->Find(isRight ? "Correct/Illustration/Drop" : "Tray") : nullptr; };
    finder.picks = [target](Platform::Node* task, bool isRight) {
        return std::vector<Platform::Node*>{task ? task->Find("Card") : nullptr, target(task, isRight)};
    };
    finder.answer = [target](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* card = task ? task->Find("Card") : nullptr;
        Platform::Node* to = target(task, isRight);
        if (!card || !to) return false;
        Platform::UITestInput::DragTo(card, to, 10);
        player.Step(isRight ? 14 : 60);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

const AnswerRegistration registrations[]{{"OutlinePart1Controller", {&DragOntoThePart, WorkResult::AllCorrect}}};

}  // namespace
}  // namespace MyProject
