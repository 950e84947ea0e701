#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject {


namespace NumberSelectOrderSmall2 {

// A coloured balloon with a number and as many dots.
class NumberBalloon final : public Sorvel::CacheableBehaviour {
public:
    // Starts with the default (not correct) press sprites, whatever the balloon showed before.
    void Setup(int number, const Platform::Color& color, std::function<void()> onClick);

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    PLATFORM_FIELDS(NumberBalloon, m_button, m_numberText, m_numberDotLayout, m_answerButtonAnimation, m_spriteRenderers)
};

}  // namespace NumberSelectOrderSmall2

}  // namespace MyProject
