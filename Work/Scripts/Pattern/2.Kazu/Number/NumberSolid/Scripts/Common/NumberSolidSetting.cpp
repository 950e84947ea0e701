#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidSetting.h"

#include "Base/Scripts/Master/Partial/Interface/IHasTaskId.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSolid {

Platform::Color NumberSolidSetting::GetColor(const IHasTaskId& task, bool useColor) const {
    if (!useColor) return Platform::Color::White();
    if (m_colors.empty()) throw Platform::ArgumentOutOfRangeException("the solid colours: the list is empty");
    // Ids below 1 wrap the same way rather than index before the list.
    const int count = static_cast<int>(m_colors.size());
    const int index = (((task.TaskId() - 1) % 50 + 50) % 50) % count;
    return m_colors[static_cast<size_t>(index)];
}

}  // namespace MyProject::NumberSolid
