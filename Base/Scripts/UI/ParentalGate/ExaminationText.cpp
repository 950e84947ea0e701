/*
 * Writes a question's two numbers into the TextIdComponent on the same node, looking it up on
 * first use and keeping it; without that component the call does nothing.
 */
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ExaminationText, ExaminationText);

void ExaminationText::SetText(const IParentalGateDialogData& data) {
    if (!m_textIdComponent) m_textIdComponent = GetNode()->GetComponent<TextIdComponent>();
    if (auto* text = m_textIdComponent.Get()) text->SetText(data.Number1(), data.Number2());
}

}  // namespace MyProject
