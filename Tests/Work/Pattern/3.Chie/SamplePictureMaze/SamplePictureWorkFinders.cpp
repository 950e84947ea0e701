/*
 * Works out which node to tap by reading the pictures on the screen, without asking the controller
 * for the answer. The lambdas of a finder pass the task's root and the wanted outcome to one of
 * two helpers, which compare sprite addresses and return a node, or null when a picture they need
 * is missing. The finders hold no state, so they can be called again after a miss. The table at
 * the end ties them to controller class names.
 */
#include "Tests/Work/Pattern/3.Chie/SamplePictureMaze/SamplePictureWorkFinders.h"

#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SamplePictureWorkFinders {

namespace {
// A missing node, renderer or sprite all give null. The address serves for comparison and is not
// kept.
const Platform::Sprite* ShownSprite(Platform::Node* node) {
    const auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

// One search serves both outcomes: with isRight the first button whose picture equals the sample's
// is taken, without it the first whose picture differs.
Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    const Platform::Sprite* sample = task ? ShownSprite(task->Find("Sample/Picture")) : nullptr;
    // Without a sample, a button with no sprite would match it, null against null.
    if (!sample) return nullptr;
    // The hidden source is not one of the choices.
    for (SpriteButtonWithCheckmark* button : task->GetComponentsInChildren<SpriteButtonWithCheckmark>())
        if ((button->SpriteRenderer()->sprite().get() == sample) == isRight) return button->GetNode();
    // Reached when no picture button fits, as in a task built from choice buttons, whose picture
    // sits on a child node.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>())
        if ((ShownSprite(button->GetNode()->Find("ScaleBase/Picture")) == sample) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* AnswerButton(Platform::Node* task, bool isRight) {
    const Platform::Sprite* left = task ? ShownSprite(task->Find("Left/Picture")) : nullptr;
    const Platform::Sprite* right = task ? ShownSprite(task->Find("Right/Picture")) : nullptr;
    // Two missing pictures would otherwise count as the same one.
    if (!left || !right) return nullptr;
    // With different pictures left == right is false, so the right answer (true) gives "Different"
    // and the wrong one (false) gives "Same"; with equal pictures it is the other way round.
    return task->Find((left == right) == isRight ? "Answers/Same" : "Answers/Different");
}
}  // namespace

WorkPlayerSupport::AnswerFinder SameAsSample() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return ChoiceButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return ChoiceButton(task, false); };
    return finder;
}

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return AnswerButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return AnswerButton(task, false); };
    return finder;
}

}  // namespace MyProject::SamplePictureWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Objects at namespace scope, constructed without a call from elsewhere. The keys are class names
// as text, so renaming a controller does not show up here as a compile error.
const AnswerRegistration registrations[]{
    {"SamplePicture1Controller", {&SamplePictureWorkFinders::SameAsSample}},
    {"SamplePicture2Controller", {&SamplePictureWorkFinders::SameOrDifferent}},
};
}  // namespace
}  // namespace MyProject
