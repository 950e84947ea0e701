// Answers the symbol-name work from what stands on screen: the question panel holds the hidden thing's
// picture (at scale 0) from the start, and its button shows the same sprite.
#include "Tests/Work/Pattern/3.Chie/Misc/SymbolName/SymbolNameFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SymbolNameFinders {

Platform::Node* HiddenPicture(Platform::Node* task) { return task ? task->Find("ScaleBase/QuestionPanel/PictureBase/Picture") : nullptr; }

Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    Platform::Node* hidden = HiddenPicture(task);
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    if (!hidden || !choices) return nullptr;
    const auto& sprite = hidden->GetComponent<Platform::SpriteRenderer>()->sprite();
    for (int i = 0; i < choices->ChildCount(); ++i) {
        Platform::Node* button = choices->GetChild(i);
        if (!button->ActiveSelf()) continue;
        auto* picture = button->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>();
        if ((picture->sprite() == sprite) == isRight) return button;
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder Pictures() {
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

namespace {
const AnswerRegistration registrations[]{{"SymbolName1Controller", {&Pictures}}};
}  // namespace

}  // namespace MyProject::SymbolNameFinders
