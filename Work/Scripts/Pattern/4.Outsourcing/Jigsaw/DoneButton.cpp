/*
 * Passes a click action and the correct look on to the button and animation of a jigsaw template.
 * Either reference may be empty, and the matching call then does nothing.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/DoneButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject::Jigsaw {

PLATFORM_REGISTER_COMPONENT_SCOPED(DoneButton, JigsawDoneButton, "Jigsaw::DoneButton");

void DoneButton::Setup(std::function<void()> onClick) {
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void DoneButton::Correct() {
    if (AnswerButtonAnimation* animation = m_animation.Get()) animation->SetIsCorrect(true);
}

}  // namespace MyProject::Jigsaw
