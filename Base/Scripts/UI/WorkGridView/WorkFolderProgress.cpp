/*
 * Turns a folder's work counts into the state and place of each dot in its row.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFolderProgress.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFolderProgress, WorkFolderProgress);

void WorkFolderProgress::Setup(const WorkFolderData& workFolderData) {
    const int count = workFolderData.WorkCount();
    const int completed = workFolderData.CompletedCount();
    const bool isCompleted = workFolderData.IsCompleted();
    for (int i = 0; i < static_cast<int>(m_dots.size()); ++i) {
        auto* dot = m_dots[static_cast<size_t>(i)].Get();
        if (!dot) continue;
        // With 5 works, 3 completed and 8 dots, dots 0 to 2 are on, 3 and 4 are off and 5 to 7 are
        // hidden. Once the folder is completed, the 5 visible dots become stars.
        dot->Setup(i < count, i < completed, isCompleted);
        if (auto* rect = dot->rectTransform()) {
            glm::vec2 position = rect->anchoredPosition();
            position.x = LayoutPositionCalculator::GetPosition(i, count, m_layoutSpacing);
            rect->SetAnchoredPosition(position);
        }
    }
}

}  // namespace MyProject
