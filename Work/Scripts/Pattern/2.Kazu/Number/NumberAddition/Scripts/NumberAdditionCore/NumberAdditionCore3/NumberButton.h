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

namespace Platform {
class Sprite;
}

namespace MyProject::NumberAdditionCore::NumberAdditionCore3 {

// One addition as an answer: its two numbers, each over its group of pictures laid on a grid sized
// for the larger total of the task, so both answers stand alike.
class NumberButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int leftNumber, int rightNumber, int maxNumber, const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick,
               int addNumber);

    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    void SetSpriteButtons(std::vector<SpriteButtonWithNumberSimple*> spriteButtons) { m_spriteButtons = std::move(spriteButtons); }
    Platform::Node* CorrectSpriteButtonParent() const { return m_correctSpriteButtonParent.Get(); }
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_moveBase;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    glm::vec2 m_spriteButtonLayoutPosition{1.0f, 1.0f};
    int m_spriteButtonColumn = 2;
    // The numbers over the two groups, and the height of the card they may take (in the card's units,
    // centred on it): a grid that would stand taller makes the content smaller.
    Platform::Ref<Platform::Node> m_content;
    float m_contentHeight = 6.8f;
    PLATFORM_FIELDS(NumberButton, m_button, m_moveBase, m_leftNumberText, m_rightNumberText, m_leftSpriteButtonParent, m_rightSpriteButtonParent,
                    m_correctSpriteButtonParent, m_spriteButtonSource, m_spriteButtonLayoutPosition, m_spriteButtonColumn, m_content,
                    m_contentHeight)

    struct Extent {
        float top = 0.0f;
        float bottom = 0.0f;
    };
    // From the numbers' top to the lowest row's bottom, in the content's units.
    Extent ContentExtent(int places) const;
    float MoveBaseY(int places) const;
    void FitContent(int places);

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore3
