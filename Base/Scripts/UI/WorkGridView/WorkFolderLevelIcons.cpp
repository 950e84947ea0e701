/*
 * Spreads a folder's levels over a fixed set of icons, showing one icon per level and hiding the
 * rest.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFolderLevelIcons.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFolderLevelIcons, WorkFolderLevelIcons);

void WorkFolderLevelIcons::Setup(const std::vector<int>& levels) {
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < static_cast<int>(m_levelIcons.size()); ++i) {
        auto* icon = m_levelIcons[static_cast<size_t>(i)].Get();
        if (!icon) continue;
        // -1 stands for no level: with levels {3, 7} and four icons, icons 0 and 1 show 3 and 7,
        // and icons 2 and 3 get -1 and are hidden.
        const int level = i < count ? levels[static_cast<size_t>(i)] : -1;
        icon->SetVisible(level != -1);
        if (level == -1) continue;
        icon->Setup(level);
        if (auto* rect = icon->rectTransform()) {
            glm::vec2 position = rect->anchoredPosition();
            // Only x is set; y keeps its laid-out value.
            position.x = LayoutPositionCalculator::GetPosition(i, count, m_layoutSpacing);
            rect->SetAnchoredPosition(position);
        }
    }
}

void WorkFolderLevelIcons::Dispose() {
    for (const auto& icon : m_levelIcons)
        if (auto* i = icon.Get()) i->Dispose();
}

}  // namespace MyProject
