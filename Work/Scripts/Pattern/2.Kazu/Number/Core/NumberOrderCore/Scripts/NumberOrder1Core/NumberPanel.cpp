/*
 * Fills one slot of an order row with its number and shows one of its two faces, blank or visible.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberPanel.h"
#include <string>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberOrder1Core {

PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberOrder1CoreNumberPanel);

void NumberPanel::Setup(bool isHide, int number) {
    m_number = number;
    m_isHide = isHide;
    m_numberText->SetText(std::to_string(number));
    // Either face may be unset in the template; the text above may not.
    if (m_hideBase) m_hideBase->SetActive(isHide);
    if (m_visibleBase) m_visibleBase->SetActive(!isHide);
}

}  // namespace MyProject::NumberOrder1Core
