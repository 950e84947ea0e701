#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelect2 {

// Two groups of two pictures, one above the other: the child drags each numeral card onto the group
// of its count. The pair fields are indexed 1 when some count is above 5, else 0.
class NumberSelect2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check naming the table and task: fewer than two different numbers, or a number the
    // rows of five of a panel cannot hold (above ten).
    static void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows);
    static bool IsDragHintTask(int taskId) { return taskId == 1 || taskId == 6; }

    Platform::Ref<NumberPanel> m_numberPanelSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_numberPanelLayoutSpacings = 3.6f;
    float m_numberCardLayoutSpacings = 2.4f;
    std::vector<float> m_spriteButtonScales{0.55f, 0.42f};
    std::vector<float> m_spriteButtonLayoutSpacings{1.3f, 1.05f};
    PLATFORM_FIELDS(NumberSelect2Controller, m_numberPanelSource, m_numberCardSource, m_dragTutorial, m_numberPanelLayoutSpacings,
                    m_numberCardLayoutSpacings, m_spriteButtonScales, m_spriteButtonLayoutSpacings)

private:
    Platform::Task<> AnswerAsync(int panelIndex, DraggableNumberCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_numbers;
    bool m_isLarge = false;
    std::optional<CorrectIndices> m_correctIndices;
    std::vector<NumberPanel*> m_panels;
    std::vector<DraggableNumberCard*> m_cards;
};

}  // namespace MyProject::NumberSelect2
