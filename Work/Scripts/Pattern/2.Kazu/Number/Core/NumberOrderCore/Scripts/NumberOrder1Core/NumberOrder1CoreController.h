#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberOrder1Core {

// Fill the gaps: a fixed row of slots shows `numbers`, those of `correctNumbers` blank; their cards,
// mixed with `incorrectNumbers`, are dragged into the blanks in any order. The caller sets the title;
// the last blank filled answers the host. The template holds exactly numbers.size() slots.
class NumberOrder1CoreController final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<int>& numbers, const std::vector<int>& correctNumbers,
                                const std::vector<int>& incorrectNumbers);

    int SlotCount() const { return static_cast<int>(m_numberPanels.size()); }
    const std::vector<Platform::Ref<NumberPanel>>& Panels() const { return m_numberPanels; }
    const std::vector<DraggableNumberCard*>& Cards() const;

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index, DraggableNumberCard* card);

    std::vector<Platform::Ref<NumberPanel>> m_numberPanels;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberOrder1CoreController, m_numberPanels, m_numberCardSource, m_correctPlayers, m_dragTutorial, m_layoutSpacing)

    std::shared_ptr<Task> m_task;
};

}  // namespace MyProject::NumberOrder1Core
