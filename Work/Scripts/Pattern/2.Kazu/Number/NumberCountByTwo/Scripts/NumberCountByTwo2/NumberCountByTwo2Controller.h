#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo2/SpritePanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberCountByTwo {

// How many in all: groups of two, five or ten pictures, counted by the group size; three number
// buttons. A right answer replays the count group by group; a wrong one is a miss.
class NumberCountByTwo2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The three choices: the total and two other multiples of the group size up to five times it.
    static std::vector<int> Choices(int total, int unit);
    int Total() const { return m_total; }

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::vector<Platform::Ref<SpritePanel>> m_spritePanelSources;
    std::vector<Platform::Ref<Platform::Node>> m_spritePanelTargets;
    std::vector<Platform::Ref<ClickableCharacterText>> m_numberButtons;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<Platform::TextMesh> m_countText;
    Platform::Ref<TweenScaleOneShot1To1> m_countTextTween;
    float m_jumpInterval = 0.5f;
    PLATFORM_FIELDS(NumberCountByTwo2Controller, m_spritePanelSources, m_spritePanelTargets, m_numberButtons, m_correctPlayers, m_countText,
                    m_countTextTween, m_jumpInterval)

    // Kept for the whole run: group counts and sizes do not repeat until a row's are used up.
    static UsedValues USED_BASE_COUNTS;
    static UsedValues USED_UNIT_COUNTS;

    std::vector<int> m_choices;
    std::vector<SpritePanel*> m_panels;
    int m_total = 0;
    int m_unit = 0;
    IWorkMixScene* m_scene = nullptr;
};

}  // namespace MyProject::NumberCountByTwo
