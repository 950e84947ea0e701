#pragma once
#include <optional>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimationSetting.h"

namespace MyProject {

// An answer button whose face sinks and changes picture while a finger is on it; once marked as
// the right answer it keeps the correct pictures.
class AnswerButtonAnimation final : public Sorvel::CacheableBehaviour,
                                    public Platform::IPointerDownHandler,
                                    public Platform::IPointerUpHandler,
                                    public Platform::IPointerExitHandler {
public:
    void SetIsCorrect(bool isCorrect);
    void ResetToDefault() { SetIsDown(false); }
    bool IsDown() const { return m_isDown; }
    // For buttons built in code; templates set the fields.
    void SetParts(Platform::SpriteRenderer* spriteRenderer, Platform::Node* child, AnswerButtonAnimationSetting* setting);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void OnDisable() override { ResetToDefault(); }

private:
    void SetIsDown(bool isDown);
    void Refresh();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Node> m_child;
    Platform::Ref<AnswerButtonAnimationSetting> m_setting;
    std::optional<glm::vec3> m_defaultLocalPosition;  // taken once, the first time it is needed
    bool m_isCorrect = false;
    bool m_isDown = false;
    PLATFORM_FIELDS(AnswerButtonAnimation, m_spriteRenderer, m_child, m_setting)
};

namespace AnswerButtonAnimationExtensionMethods {
// Marks the first active answer button on or below the component as correct; NullReferenceException without one.
void PlayAnswerButtonAnimation(const Platform::Component* component);
}  // namespace AnswerButtonAnimationExtensionMethods

}  // namespace MyProject
