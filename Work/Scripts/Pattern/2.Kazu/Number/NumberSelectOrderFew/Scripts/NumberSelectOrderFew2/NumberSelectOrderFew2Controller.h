#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew2/CountPanel.h"

namespace MyProject {
class CommonSpriteCategoryMaster;
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectOrderFew2 {

// Two or three panels of pictures in a column: the child taps them in order of their counts, from
// the most or from the fewest.
class NumberSelectOrderFew2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The order the panels are to be chosen in: the counts from the most or from the fewest.
    static std::vector<int> CorrectNumbers(std::vector<int> counts, bool isMostFirst);
    // 1 (the larger pictures) when every count is below 8.
    static size_t SizeIndex(const std::vector<int>& counts);
    // The categories a task may draw: not insects, plants or vehicles, and with a narrow counting
    // picture for every panel.
    static bool IsUsableCategory(const CommonSpriteCategoryMaster& category);
    const std::vector<CountPanel*>& Panels() const { return m_panels; }

private:
    Platform::Task<> AnswerAsync(size_t position, CountPanel* panel, int count);

    Platform::Ref<CountPanel> m_countPanelSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    float m_layoutSpacing = 2.6f;
    std::vector<float> m_spriteScales{0.65f, 0.8f};
    std::vector<float> m_spriteLayoutSpacings{1.15f, 1.5f};
    PLATFORM_FIELDS(NumberSelectOrderFew2Controller, m_countPanelSource, m_correctPlayers, m_layoutSpacing, m_spriteScales, m_spriteLayoutSpacings)

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_correctNumbers;
    size_t m_correctIndex = 0;
    std::vector<CountPanel*> m_panels;
};

// InvalidOperationException naming the table and task of the first row the screen cannot play: fewer
// than two numbers, a number listed twice, or a count outside 1 to 10.
void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows);

}  // namespace MyProject::NumberSelectOrderFew2
