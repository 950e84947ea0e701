#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo1/AnswerPanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberCountByTwo {

// Make the number: panels of two, five or ten pictures are dragged one after the other onto the drop
// area, the count growing by the group size each time, until it reaches the target. No drop is a miss.
class NumberCountByTwo1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Target() const { return m_target; }
    int CurrentCount() const { return m_currentCount.Value(); }

private:
    Platform::Task<> DropAsync(int index, AnswerPanel* panel);

    Platform::Ref<Platform::Node> m_droppedPanel;
    std::vector<Platform::Ref<AnswerPanel>> m_answerPanels;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<Platform::TextMesh> m_countText;
    Platform::Ref<TweenScaleOneShot1To1> m_countTextTween;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(NumberCountByTwo1Controller, m_droppedPanel, m_answerPanels, m_correctPlayers, m_countText, m_countTextTween, m_dragTutorial)

    Sorvel::Selectable<int> m_currentCount{0};
    Sorvel::Selectable<int> m_currentIndex{0};
    std::vector<AnswerPanel*> m_droppedPanels;
    int m_target = 0;
    int m_unit = 0;
    IWorkMixScene* m_scene = nullptr;
};

}  // namespace MyProject::NumberCountByTwo
