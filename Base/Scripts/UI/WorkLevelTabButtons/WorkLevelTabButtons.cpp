/*
 * Wires the tabs in Awake to one row callback and paints the row in Setup. The callback is looked
 * up at each tap, so SetOnClick may come after Awake or replace an earlier one.
 */
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/LevelTabButton.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/TabButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkLevelTabButtons, WorkLevelTabButtons);

void WorkLevelTabButtons::Awake() {
    Platform::Ref<WorkLevelTabButtons> self(this);
    for (int i = 0; i < static_cast<int>(m_tabButtons.size()); ++i) {
        if (auto* tab = m_tabButtons[static_cast<size_t>(i)].Get()) tab->SetOnClick([self, i] {
            auto* row = self.Get();
            if (row && row->m_onClick) row->m_onClick(i);
        });
    }
}

// An index outside the row, such as -1, leaves every tab unselected.
void WorkLevelTabButtons::Setup(int selectedIndex) {
    for (int i = 0; i < static_cast<int>(m_tabButtons.size()); ++i)
        if (auto* tab = m_tabButtons[static_cast<size_t>(i)].Get()) tab->Setup(i == selectedIndex);
    // This list has no tab for all levels, so its index 0 is level 1 and its index 2 is level 3.
    for (int i = 0; i < static_cast<int>(m_levelTabButtons.size()); ++i)
        if (auto* tab = m_levelTabButtons[static_cast<size_t>(i)].Get()) tab->SetWorkLevel(i + 1);
}

}  // namespace MyProject
