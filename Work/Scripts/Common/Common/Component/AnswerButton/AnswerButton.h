#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject::NumberSelectObject2 {

// A plain coloured answer with an optional name.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // Shows the name when the button has a text, tints every picture, wires the tap and puts the press
    // animation back to its not-correct look.
    void Setup(const std::string& name, const Platform::Color& color, std::function<void()> onClick);
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    Platform::Ref<Platform::TextBase> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    PLATFORM_FIELDS(AnswerButton, m_nameText, m_button, m_answerButtonAnimation, m_spriteRenderers)
};

}  // namespace MyProject::NumberSelectObject2
