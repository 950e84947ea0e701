/*
 * Declares the controller of the same-or-different screen. The serialized fields supply the two
 * panels, the two buttons and the layout limits, while the voice player and scene are set at the
 * start of SetupAsync and used by every later tap.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectSame/MoneyCoinPanel.h"

namespace MyProject {
class WorkVoicePlayer;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::MoneyCoinSelectSame {

// Two groups in two panels; the child answers with the same or the different button whether their
// totals are equal.
class MoneyCoinSelectSameController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Started by a button and not awaited there; button is the one tapped, which shows the mark,
    // and voiceType is the word spoken before the result.
    Platform::Task<> AnswerAsync(bool isCorrect, Platform::Component* button, VoiceType voiceType);
    std::array<const MoneyCoinPanelPieces*, 2> Panels() const;

    // Must hold exactly two panels, or SetupAsync throws.
    std::vector<Platform::Ref<MoneyCoinPanel>> m_panels;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    glm::vec2 m_layoutSpacing{2.2f, 2.6f};
    // Passed with m_maxRow as the column and row limits for laying out both groups.
    int m_maxColumn = 4;
    int m_maxRow = 2;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Null until SetupAsync runs; a plain pointer, so this class does not own the scene.
    IWorkMixScene* m_scene = nullptr;
    PLATFORM_FIELDS(MoneyCoinSelectSameController, m_panels, m_sameButton, m_differentButton, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::MoneyCoinSelectSame
