/*
 * Passes the button's click action on to its ButtonEvent, and shows a target count twice from the
 * same argument, as numeral and as dots, so the two cannot disagree.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Parts.h"

#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::BasicNumber3 {

PLATFORM_REGISTER_COMPONENT(AddRemoveButton, AddRemoveButton);
PLATFORM_REGISTER_COMPONENT(TargetCountComponent, TargetCountComponent);

void AddRemoveButton::SetOnClick(std::function<void()> action) { m_button->SetOnClick(std::move(action)); }

void TargetCountComponent::Setup(int count) {
    m_countText->SetText(std::to_string(count));
    m_numberDotLayout->Setup(count);
}

}  // namespace MyProject::BasicNumber3
