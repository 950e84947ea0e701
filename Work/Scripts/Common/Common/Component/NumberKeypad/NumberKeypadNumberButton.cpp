/*
 * Keeps the 0 key's flag and its two base nodes in step: Setup shows one base and hides the other,
 * and an absent node does not stop the rest.
 */
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadNumberButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberKeypadNumberButton, NumberKeypadNumberButton);
PLATFORM_REGISTER_COMPONENT(NumberKeypadZeroButton, NumberKeypadZeroButton);

void NumberKeypadZeroButton::Setup(bool isValid) {
    m_isValid = isValid;
    if (auto* n = m_validBase.Get()) n->SetActive(isValid);
    if (auto* n = m_invalidBase.Get()) n->SetActive(!isValid);
}

}  // namespace MyProject
