#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/TweenCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::NumberSameCount1 {

// One screen of the same-count work (two or three groups, small or large counts): places the groups,
// wires the same and different buttons and plays the answer.
class NumberSameCount1CoreController final : public Sorvel::CacheableBehaviour {
public:
    // numbers: one count a group, in group order (as many as the core has panels).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, bool isSame, std::vector<int> numbers, SameButton* sameButton,
                                DifferentButton* differentButton);

    int PanelCount() const { return static_cast<int>(m_numberPanels.size()); }
    const MyProject::Number::NumberLayoutArea& MaxColumnRowData() const { return m_maxColumnRowData; }

    std::vector<Platform::Ref<NumberPanel>> m_numberPanels;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_layoutSpacing = 1.2f;
    MyProject::Number::NumberLayoutArea m_maxColumnRowData;
    PLATFORM_FIELDS(NumberSameCount1CoreController, m_numberPanels, m_tweenCorrect, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, VoiceType voiceType, Platform::Component* button);
    std::vector<NumberPanel*> Panels() const;

    IWorkMixScene* m_scene = nullptr;
    bool m_isOver5 = false;
    int m_maxNumber = 0;
    int m_maxNumberIndex = 0;
};

}  // namespace MyProject::NumberSameCount1
