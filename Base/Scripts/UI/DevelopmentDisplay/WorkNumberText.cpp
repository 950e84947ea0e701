/*
 * Shows a card's number as decimal text if the switch is on when Setup runs, and hides the node
 * otherwise. No number hides it, not even 0.
 */
#include "Base/Scripts/UI/DevelopmentDisplay/WorkNumberText.h"
#include <string>
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleWorkIdText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkNumberText, WorkNumberText);

void WorkNumberText::Setup(int workNumber) {
    const bool visible = VisibleWorkIdText::Value();
    GetNode()->SetActive(visible);
    if (!visible) return;
    if (auto* text = m_textCache.Get(GetNode(), true)) text->SetText(std::to_string(workNumber));
}

}  // namespace MyProject
