/*
 * Registers the panel component and readies its number effect on waking.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/IconPanel.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSelectOrder7 {

PLATFORM_REGISTER_COMPONENT(IconPanel, NumberSelectOrder7IconPanel);

void IconPanel::Awake() {
    // A panel with no effect assigned skips this step.
    if (m_correctNumberEffect) m_correctNumberEffect->Ready();
}

}  // namespace MyProject::NumberSelectOrder7
