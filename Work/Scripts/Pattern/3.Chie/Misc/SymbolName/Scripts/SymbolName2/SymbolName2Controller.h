#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNamePanels.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameUtils.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SymbolName::SymbolName2 {

// The hints and the question of the symbol-name works; the child spells the hidden name with kana
// buttons, one kana after another, each right one filling the next slot. A kana out of its turn or not
// of the name is one miss and shakes the hints and the question. Tables "tasks" and "patterns".
class SymbolName2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Problem& CurrentProblem() const { return m_problem; }
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<HintPanel> m_hintPanelSource;
    Platform::Ref<QuestionPanel> m_questionPanel;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<Platform::TextMesh> m_correctCharacterTextSource;
    int m_hintColumn = 4;
    float m_hintLayoutSpacing = 1.52f;
    float m_choiceLayoutSpacing = 1.52f;
    float m_correctCharacterTextLayoutSpacing = 1.2f;
    std::vector<float> m_scales{1.0f, 1.0f};
    PLATFORM_FIELDS(SymbolName2Controller, m_scaleBase, m_hintPanelSource, m_questionPanel, m_characterButtonSource, m_correctCharacterTextSource,
                    m_hintColumn, m_hintLayoutSpacing, m_choiceLayoutSpacing, m_correctCharacterTextLayoutSpacing, m_scales)

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* characterButton);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Problem m_problem;
    std::vector<std::string> m_hiddenKana;
    std::vector<std::string> m_choices;
    std::vector<HintPanel*> m_hintPanels;
    std::vector<Platform::TextMesh*> m_slots;
    int m_currentIndex = 0;
};

}  // namespace MyProject::SymbolName::SymbolName2
