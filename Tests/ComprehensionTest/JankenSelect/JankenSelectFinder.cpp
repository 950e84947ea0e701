// The rock-paper-scissors levels answered from the hand their controller asks and what the buttons show.
#include "Tests/ComprehensionTest/JankenSelect/JankenSelectFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/Controller/JankenSelectControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::JankenSelectFinders {

namespace {

// Works for a controller type that offers Question() and SpriteSetting(). Returns the first button
// whose picture matches or, for a wrong answer, differs. Null comes back when there is no task,
// controller or question yet, or no button fits.
template <class Controller>
Platform::Node* PictureOfHand(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    // The buttons show sprites and not hand data, so the right hand is first turned into its
    // sprite and the two are compared by identity.
    const auto& right = controller->SpriteSetting().GetSprite(*controller->Question()->m_correctPatternMaster);
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        Platform::Node* picture = button->GetNode()->Find("Picture");
        const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
        // A button without a picture is passed over even when a wrong one is wanted; otherwise it
        // would count as showing another hand.
        if (renderer && (renderer->sprite() == right) == isRight) return button->GetNode();
    }
    return nullptr;
}

}  // namespace

Platform::Node* HandChoice(Platform::Node* task, bool isRight) {
    return PictureOfHand<JankenSelectHandRowController>(task, isRight);
}

// Here the buttons carry text, so the right hand's name is compared with what they display. A
// button without a text is skipped for right and wrong alike.
Platform::Node* NameChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<JankenSelectController2>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const std::string& name = controller->Question()->m_correctPatternMaster->Name();
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        if (text && (std::string(text->text()) == name) == isRight) return button->GetNode();
    }
    return nullptr;
}

// The first function finds the right button and the second a wrong one; GroupChoiceFinder fills
// AnswerFinder in the same order.
WorkPlayerSupport::AnswerFinder TapHand() {
    return {[](Platform::Node* task) { return HandChoice(task, true); }, [](Platform::Node* task) { return HandChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder TapName() {
    return {[](Platform::Node* task) { return NameChoice(task, true); }, [](Platform::Node* task) { return NameChoice(task, false); }};
}

namespace {
// Keyed by controller name, so levels that share the hand-row controller share TapHand.
const LevelAnswerRegistration registrations[]{
    {"JankenSelectHandRowController", &TapHand},
    {"JankenSelectController2", &TapName},
};
}  // namespace

}  // namespace MyProject::JankenSelectFinders
