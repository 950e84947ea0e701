#pragma once
#include <functional>
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject {
class ButtonEvent;
}  // namespace MyProject

namespace MyProject::MemoryPictures {

// One answer picture; registered as MemoryPicturesAnswerButton (other screens have an AnswerButton).
class AnswerButton final : public Platform::Component {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& picture, std::function<void()> onClick);
    // The press animation shows its right-answer look (when the template has one), then Disable.
    void ShowCorrect();
    // The collider off: no further taps.
    void Disable();

    Platform::Ref<ButtonEvent> buttonEvent;
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;
    Platform::Ref<AnswerButtonAnimation> answerButtonAnimation;
    PLATFORM_FIELDS(AnswerButton, buttonEvent, spriteRenderer, answerButtonAnimation)
};

}  // namespace MyProject::MemoryPictures
