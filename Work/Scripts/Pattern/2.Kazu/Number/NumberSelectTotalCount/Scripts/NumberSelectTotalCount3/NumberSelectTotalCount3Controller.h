#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/NumberSelectTotalCount3Panels.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/TweenCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectTotalCount3 {

// A group with its count and a target: the child drags the one of two small groups that makes the
// target onto the drop place. The right drop gathers both groups and counts them to the target.
class NumberSelectTotalCount3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static constexpr int kLargestAddend = 9;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int count, AnswerPanel* panel);

    Platform::Ref<TopPanel> m_topPanel;
    Platform::Ref<Platform::Node> m_bottomPanel;
    std::vector<Platform::Ref<AnswerPanel>> m_answerPanels;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<Platform::TextBase> m_countText;
    Platform::Ref<Platform::TextBase> m_targetText;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 1.0f;
    PLATFORM_FIELDS(NumberSelectTotalCount3Controller, m_topPanel, m_bottomPanel, m_answerPanels, m_correctPlayers, m_countText, m_targetText,
                    m_tweenCorrect, m_dragTutorial, m_layoutSpacing)
};

}  // namespace MyProject::NumberSelectTotalCount3
