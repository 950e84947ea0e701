#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/CountButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectMany2 {

// Two buttons of scattered identical small pictures, side by side, without numerals: odd tasks ask for
// the group with more, even ones fewer. After a right answer the groups count in turn, left first.
class NumberSelectMany2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The size entry: 1 when every count is 5 or less.
    static size_t SizeIndex(const std::vector<int>& counts);

    const std::vector<CountButton*>& Buttons() const { return m_buttons; }
    int CorrectCount() const { return m_correctCount; }

private:
    Platform::Task<> CountInTurnAsync();

    Platform::Ref<CountButton> m_countButtonSource;
    float m_layoutSpacing = 8.4f;
    std::vector<float> m_spriteScales{0.42f, 0.6f};
    std::vector<float> m_spriteLayoutSpacings{1.15f, 1.6f};
    std::vector<int> m_maxColumns{4, 3};
    std::vector<int> m_maxRows{3, 2};
    PLATFORM_FIELDS(NumberSelectMany2Controller, m_countButtonSource, m_layoutSpacing, m_spriteScales, m_spriteLayoutSpacings, m_maxColumns, m_maxRows)

    IWorkMixScene* m_scene = nullptr;
    std::vector<CountButton*> m_buttons;
    int m_correctCount = 0;
    bool m_isOverFive = false;
};

}  // namespace MyProject::NumberSelectMany2
