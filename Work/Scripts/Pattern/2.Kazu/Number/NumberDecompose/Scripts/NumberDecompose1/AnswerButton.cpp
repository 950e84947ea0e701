/*
 * Fills one answer row with two groups of pictures and the sign between them. A single list of
 * positions drives the layout: left pictures first, then one place for the sign, then the right
 * pictures.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose1/AnswerButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::NumberDecompose::NumberDecompose1 {

PLATFORM_REGISTER_COMPONENT(AnswerButton, NumberDecompose1AnswerButton);

void AnswerButton::Setup(int leftCount, int rightCount, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                         const std::vector<glm::vec2>& layoutPositions, std::function<void()> onClick) {
    // Checked before any slicing, because the iterators below rely on the exact length. With 3
    // left and 2 right there must be 6 places: 0 to 2 for the left, 3 for the sign, 4 and 5 for
    // the right.
    if (sprites.size() != 2 || static_cast<int>(layoutPositions.size()) != leftCount + 1 + rightCount)
        throw Platform::ArgumentException("answer row: two pictures and a place for every picture and the sign");
    const auto at = layoutPositions.begin();
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), leftCount,
                                                                                     std::vector<glm::vec2>(at, at + leftCount));
    // A template may lack the sign; its place in the list is still required and stays empty.
    if (Platform::TextBase* sign = m_andText.Get()) {
        Platform::Node* node = sign->AsComponent()->GetNode();
        // Only x and y come from the layout; the sign keeps its own depth.
        node->SetLocalPosition(glm::vec3(layoutPositions[static_cast<size_t>(leftCount)], node->LocalPosition().z));
    }
    m_rightSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), rightCount,
                                                                                      std::vector<glm::vec2>(at + leftCount + 1, layoutPositions.end()));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_rightSpriteButtons, sprites[1]);
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::NumberDecompose::NumberDecompose1
