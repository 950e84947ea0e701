/*
 * Puts one picture and one click handler on an answer button that the controller has cloned. A
 * wrong tap changes nothing here, so the button can be tapped again, while marking it right ends
 * in Disable.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/AnswerButton.h"

#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject::MemoryPictures {

PLATFORM_REGISTER_COMPONENT(AnswerButton, MemoryPicturesAnswerButton);

void AnswerButton::Setup(const std::shared_ptr<Platform::Sprite>& picture, std::function<void()> onClick) {
    buttonEvent->SetOnClick(std::move(onClick));
    spriteRenderer->SetSprite(picture);
}

void AnswerButton::ShowCorrect() {
    if (answerButtonAnimation) answerButtonAnimation->SetIsCorrect(true);
    Disable();
}

void AnswerButton::Disable() {
    buttonEvent->SetCollider2DEnabled(false);
}

}  // namespace MyProject::MemoryPictures
