/*
 * Holds the wiring and the state of the column screen. The members named in PLATFORM_FIELDS carry
 * the source objects, colours and spacings that SetupAsync reads; the ones after them are filled
 * by SetupAsync and used for the answer.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount2/NumberPanel.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberHowToCount::NumberHowToCount2 {

// A column of the task's counts, each with its reading with one counter, one reading behind "?";
// as many pictures as that count. The child picks the hidden reading among two; a wrong one is a miss.
class NumberHowToCount2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr TaskRule TASK_RULE{1, false, 0, false};
    // Applied to x and y of the pictures when the counter is NIN; with other counters setup leaves
    // the scale alone.
    static constexpr float PEOPLE_SCALE = 0.625f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<NumberPanel> m_numberPanelSource;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    // One colour for each row of the column; SetupAsync throws if there are fewer than the task
    // has counts.
    std::vector<Platform::Color> m_colors;
    glm::vec2 m_spriteLayoutSpacing{1.6f, 1.6f};
    // x is zero because the panels are laid out in a single column.
    glm::vec2 m_numberPanelLayoutSpacing{0.0f, 1.2f};
    float m_textButtonLayoutSpacing = 2.125f;

    // Not owned; null until SetupAsync sets it.
    IWorkMixScene* m_scene = nullptr;
    // Shared so that the panels' click handlers can hold a weak pointer to it.
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    HowToCountType m_kind = HowToCountType::NONE;
    // Entry i belongs to reading button i, which is how AnswerAsync finds the tapped choice.
    std::vector<const HowToCountTypeNumberMaster*> m_choices;
    std::vector<Platform::SpriteRenderer*> m_pictures;
    // Reading text of the panel with the question mark; null until the panels are built.
    Platform::TextMesh* m_questionText = nullptr;

public:
    PLATFORM_FIELDS(NumberHowToCount2Controller, m_spriteRendererSource, m_numberPanelSource, m_textButtonSource, m_colors, m_spriteLayoutSpacing,
                    m_numberPanelLayoutSpacing, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount2
