#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberDecompose::NumberDecompose1 {

// One answer row (registered as NumberDecompose1AnswerButton: the name alone is the parental gate's): a run of the first colour, the and sign, a run of the second colour; the whole row
// is one tap target.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // layoutPositions holds leftCount + 1 + rightCount places: the pictures, the sign, the pictures.
    void Setup(int leftCount, int rightCount, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
               const std::vector<glm::vec2>& layoutPositions, std::function<void()> onClick);

    const std::vector<SpriteButtonWithNumberSimple*>& LeftSpriteButtons() const { return m_leftSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& RightSpriteButtons() const { return m_rightSpriteButtons; }
    Platform::TextBase* AndText() const { return m_andText.Get(); }
    Platform::Node* Base() const { return m_base.Get(); }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_base;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_rightSpriteButtons;
    PLATFORM_FIELDS(AnswerButton, m_spriteButtonSource, m_andText, m_button, m_base)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose1
