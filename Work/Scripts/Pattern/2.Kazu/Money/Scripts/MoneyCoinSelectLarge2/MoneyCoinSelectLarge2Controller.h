#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge2/MoneyCoinPanel.h"

namespace MyProject {
class WorkVoicePlayer;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::MoneyCoinSelectLarge2 {

// Two groups in two panels; the child taps the panel of the larger total (odd task ids) or of the
// smaller (even ones).
class MoneyCoinSelectLarge2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's title goes by case: "larger" on these, "smaller" on the others.
    static bool IsLarge(int taskId) { return taskId % 2 == 1; }

private:
    Platform::Task<> AnswerAsync(int index, MoneyCoinPanel* panel);
    std::array<const MoneyCoinPanelPieces*, 2> Panels() const;

    std::vector<Platform::Ref<MoneyCoinPanel>> m_panels;
    glm::vec2 m_layoutSpacing{2.2f, 2.6f};
    int m_maxColumn = 4;
    int m_maxRow = 2;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    IWorkMixScene* m_scene = nullptr;
    int m_rightIndex = 0;
    PLATFORM_FIELDS(MoneyCoinSelectLarge2Controller, m_panels, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::MoneyCoinSelectLarge2
