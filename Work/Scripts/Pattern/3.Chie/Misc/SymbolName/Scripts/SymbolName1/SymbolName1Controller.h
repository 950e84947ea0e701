#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNamePanels.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameUtils.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SymbolName::SymbolName1 {

// Hint pictures with their names in symbols and a further name in symbols beside a "?"; the child taps
// the picture button of the hidden name. A tapped picture says its name; a wrong one shakes the hints
// and the question and is one miss. Tables "tasks" (WorkSymbolName1Master) and "patterns".
class SymbolName1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Problem& CurrentProblem() const { return m_problem; }

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<HintPanel> m_hintPanelSource;
    Platform::Ref<QuestionPanel> m_questionPanel;
    Platform::Ref<SpriteButtonWithCheckmark> m_choiceSpriteButtonSource;
    int m_hintColumn = 4;
    float m_hintLayoutSpacing = 1.52f;
    float m_choiceLayoutSpacing = 1.52f;
    LayoutArea m_maxColumnRowData{4, 1};
    std::vector<float> m_scales{1.0f, 1.0f};
    PLATFORM_FIELDS(SymbolName1Controller, m_scaleBase, m_hintPanelSource, m_questionPanel, m_choiceSpriteButtonSource, m_hintColumn,
                    m_hintLayoutSpacing, m_choiceLayoutSpacing, m_maxColumnRowData, m_scales)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Problem m_problem;
    std::vector<const CommonSpriteMaster*> m_choices;
    std::vector<HintPanel*> m_hintPanels;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace MyProject::SymbolName::SymbolName1
