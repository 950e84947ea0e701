/*
 * Shows one number twice, as a numeral and as dots; each display is optional and is skipped when
 * its part is missing.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include <string>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DroppableNumberPanel, DroppableNumberPanel);

void DroppableNumberPanel::Setup(int number) {
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(number));
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_numberDotLayout.Get(), number);
}

}  // namespace MyProject
