#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/CountPanel.h"

namespace MyProject {
class CommonSpriteCategoryMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::NumberSelectMany1 {

// Two or three panels of identical narrow pictures, one above the other, each with its count: odd tasks
// ask for the panel with more (the most), even ones fewer (the fewest). After a right answer every
// panel counts its pictures at once.
class NumberSelectMany1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Categories never drawn here.
    static const std::vector<int> EXCLUDED_CATEGORY_IDS;
    // Whether the category may give pictures to this many panels.
    static bool CanUse(const CommonSpriteCategoryMaster& category, int panels);
    // The scale and spacing entry: 1 when every count is below 7.
    static size_t SizeIndex(const std::vector<int>& counts);

    const std::vector<CountPanel*>& Panels() const { return m_panels; }
    int CorrectCount() const { return m_correctCount; }

private:
    Platform::Task<> CountAllAsync(CountPanel* tapped);

    Platform::Ref<CountPanel> m_countPanelSource;
    float m_layoutSpacing = 2.7f;
    std::vector<float> m_spriteScales{0.45f, 0.6f};
    std::vector<float> m_spriteLayoutSpacings{1.05f, 1.5f};
    PLATFORM_FIELDS(NumberSelectMany1Controller, m_countPanelSource, m_layoutSpacing, m_spriteScales, m_spriteLayoutSpacings)

    IWorkMixScene* m_scene = nullptr;
    std::vector<CountPanel*> m_panels;
    int m_correctCount = 0;
    size_t m_largestIndex = 0;
    bool m_isOverFive = false;
};

}  // namespace MyProject::NumberSelectMany1
