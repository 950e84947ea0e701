#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {

// A card that shows a number as a grid of counted pictures (and maybe its numeral); each picture can
// stand for more than one.
class DraggableNumberSpriteCard final : public DraggableCardBase {
public:
    // number / addNumber pictures (addNumber at least 1). Copies of earlier setups stay: removing
    // them is the work's business.
    void Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {},
               DropDelegate onCorrect = {}, DropDelegate onIncorrect = {}, int addNumber = 1);

    // The picture grid of the next Setup: its spacing and column count.
    void SetLayout(glm::vec2 layoutSpacing, int column) {
        m_layoutSpacing = layoutSpacing;
        m_column = column;
    }
    int Number() const { return m_number; }
    glm::vec2 LayoutSpacing() const { return m_layoutSpacing; }
    int Column() const { return m_column; }
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

protected:
    // Every picture's feedback.
    void StopFeedback() override;
    void PlayIncorrectFeedback() override;

private:
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextMesh> m_numberText;
    glm::vec2 m_layoutSpacing{1.0f, 1.0f};
    int m_column = 3;
    int m_number = 0;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    PLATFORM_FIELDS_BASE(DraggableNumberSpriteCard, DraggableCardBase, m_spriteButtonParent, m_spriteButtonSource, m_numberText, m_layoutSpacing,
                         m_column)
};

}  // namespace MyProject
