#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SelectAlignmentPanels.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::WisdomSelectAlignment2 {

// A sample and answer panels of the same pictures, each panel in an order of its own; the child taps
// the one placed like the sample. The sizes are the template's, the same for every task.
class WisdomSelectAlignment2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Every ordering of numbers, each a copy; none for no numbers.
    static std::vector<std::vector<int>> GeneratePermutations(std::vector<int> numbers);

private:
    static void GeneratePermutationsHelper(std::vector<int>& numbers, size_t currentIndex, std::vector<std::vector<int>>& permutations);
    Platform::Task<> AnswerAsync(SpritePanel* panel, const std::vector<int>* arrangement);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::vector<int>> m_arrangements;
    const std::vector<int>* m_correct = nullptr;
    std::vector<SpritePanel*> m_panels;

    Platform::Ref<SampleSpritePanel> m_sampleSpritePanel;
    Platform::Ref<SpritePanel> m_spritePanelSource;
    int m_spritePanelCount = 4;
    int m_spritePanelColumn = 2;
    float m_spritePanelLayoutSpacing = 5.0f;
    int m_spriteCount = 3;
    int m_spriteColumn = 3;
    float m_spriteLayoutSpacing = 1.4f;
    float m_sampleSpritePanelLayoutSpacing = 1.7f;

public:
    PLATFORM_FIELDS(WisdomSelectAlignment2Controller, m_sampleSpritePanel, m_spritePanelSource, m_spritePanelCount, m_spritePanelColumn,
                    m_spritePanelLayoutSpacing, m_spriteCount, m_spriteColumn, m_spriteLayoutSpacing, m_sampleSpritePanelLayoutSpacing)
};

}  // namespace MyProject::WisdomSelectAlignment2
