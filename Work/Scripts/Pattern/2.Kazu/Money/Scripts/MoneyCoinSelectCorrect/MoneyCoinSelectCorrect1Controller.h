#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {

class MoneyAmountChoices;

// A group of coins of a row of the task's mission; the child picks its total among three amounts,
// the other two the totals of other rows of the mission.
class MoneyCoinSelectCorrect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<MoneyButton> m_moneyButtonSource;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;
    glm::vec2 m_layoutSpacing{3.2f, 3.6f};
    int m_maxColumn = 5;
    int m_maxRow = 2;
    std::shared_ptr<MoneyAmountChoices> m_choices;
    PLATFORM_FIELDS(MoneyCoinSelectCorrect1Controller, m_moneyButtonSource, m_textButtons, m_layoutSpacing, m_maxColumn, m_maxRow)
};

// Five candidate groups on a fixed grid (0 an empty place); the child picks the drawn group's total
// among it and the sums of two other groups. Groups drawn since the work scene's first task are not
// drawn again until every group has been.
class MoneyCoinSelectCorrect2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Grid places of a group: up to five a row, 2.5 apart, centred.
    static constexpr int kMaxColumn = 5;
    static constexpr float kSpacing = 2.5f;
    // The groups drawn since the last first task, for the whole run.
    static std::vector<std::vector<int>>& UsedValues();

private:
    Platform::Ref<MoneyButton> m_moneyButtonSource;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;
    std::shared_ptr<MoneyAmountChoices> m_choices;
    PLATFORM_FIELDS(MoneyCoinSelectCorrect2Controller, m_moneyButtonSource, m_textButtons)
};

}  // namespace MyProject
