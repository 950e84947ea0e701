/*
 * Sets up one panel of the row with its number, its tap action and, for the blank, a hidden
 * number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSkip/Scripts/NumberSkip1/NumberPanel.h"
#include <string>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSkip1 {

PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberSkip1NumberPanel);

void NumberPanel::Setup(bool isHide, int number, std::function<void()> onClick) {
    m_number = number;
    m_isHide = isHide;
    m_button->SetOnClick(std::move(onClick));
    m_numberText->SetText(std::to_string(number));
    if (m_questionText) m_questionText->SetActive(false);
    // The text above is set for the blank too; only x and y shrink to zero, while z keeps its
    // scale.
    if (isHide) {
        const glm::vec3 scale = m_tweenScaleOneShot2->LocalScale();
        m_tweenScaleOneShot2->SetLocalScale({0, 0, scale.z});
    }
}

}  // namespace MyProject::NumberSkip1
