#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberOrder2Core {

// Order them all: a row of blank slots joined by arrows, and one card per number to drag into it,
// smallest first (or largest first when isLarge). The core sets its own title, the default title of the
// kind NumberOrder2Core (case "large" or "small") unless the row it is handed gives one. Another work
// puts the screen NumberOrder2CoreScreen in its template and calls SetupAsync with its numbers.
class NumberOrder2CoreController final : public Sorvel::CacheableBehaviour {
public:
    // numbers ascending; the hint shows when isDragTutorial.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<int>& numbers, bool isLarge, bool isDragTutorial);

    const std::vector<NumberOrder1Core::NumberPanel*>& Panels() const;
    const std::vector<DraggableNumberCard*>& Cards() const;

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index, DraggableNumberCard* card);

    Platform::Ref<NumberOrder1Core::NumberPanel> m_numberPanelSource;
    Platform::Ref<CorrectPlayerBase> m_arrowSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::TextMesh> m_leftHeaderText;
    Platform::Ref<Platform::TextMesh> m_rightHeaderText;
    float m_numberPanelLayoutSpacing = 3.0f;
    float m_numberCardLayoutSpacing = 2.5f;
    PLATFORM_FIELDS(NumberOrder2CoreController, m_numberPanelSource, m_arrowSource, m_numberCardSource, m_correctPlayers, m_dragTutorial,
                    m_leftHeaderText, m_rightHeaderText, m_numberPanelLayoutSpacing, m_numberCardLayoutSpacing)

    std::shared_ptr<Task> m_task;
};

}  // namespace MyProject::NumberOrder2Core
