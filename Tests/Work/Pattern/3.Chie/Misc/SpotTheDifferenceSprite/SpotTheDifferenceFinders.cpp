// Answers the works on the spot-the-difference core from what stands on screen: the pictures the two
// sides show place by place.
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject::SpotTheDifferenceFinders {

// A missing task or holder gives an empty list, which Difference treats as a screen not yet built.
// Hidden children and those without a checkmark button are left out, so indexes count shown
// buttons only.
std::vector<Platform::Node*> SideButtons(Platform::Node* task, const char* side) {
    std::vector<Platform::Node*> buttons;
    Platform::Node* holder = task ? task->Find(std::string(side) + "/Buttons") : nullptr;
    for (int i = 0; holder && i < holder->ChildCount(); ++i) {
        Platform::Node* child = holder->GetChild(i);
        if (child->ActiveSelf() && child->GetComponent<SpriteButtonWithCheckmark>()) buttons.push_back(child);
    }
    return buttons;
}

namespace {
// The pointer is used only to compare identity. The button must carry the component, which
// SideButtons has already checked.
const Platform::Sprite* Shown(Platform::Node* button) {
    const Platform::SpriteRenderer* renderer = button->GetComponent<SpriteButtonWithCheckmark>()->SpriteRenderer();
    return renderer ? renderer->sprite().get() : nullptr;
}
}  // namespace

Platform::Node* Difference(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> left = SideButtons(task, "Left"), right = SideButtons(task, "Right");
    // Buttons are paired by index, so sides of unequal length cannot be compared.
    if (left.empty() || left.size() != right.size()) return nullptr;
    // With A, B, C on the left and A, D, C on the right, true returns the right button at index 1
    // and false the one at index 0.
    for (size_t i = 0; i < left.size(); ++i)
        if ((Shown(left[i]) != Shown(right[i])) == isRight) return right[i];
    return nullptr;
}

namespace {

WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Difference(task, true); };
    finder.wrong = [](Platform::Node* task) { return Difference(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"SpotTheDifferenceSprite1Controller", {&Tap}}};

}  // namespace
}  // namespace MyProject::SpotTheDifferenceFinders
