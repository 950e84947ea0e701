#pragma once
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyButtonCoinOrBill.h"

namespace MyProject {
class MoneyMaster;
}

namespace MyProject::MoneyCoinSelectLarge1 {

// Coins and notes lie side by side; the child picks one of the largest (or smallest) face value.
class MoneyCoinSelectLarge1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The title and its voice for a screen of `count` pieces.
    struct Title {
        std::string text, voice;
    };
    static Title TitleOf(int count, bool isLarge);

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, const MoneyMaster* money, MoneyButtonCoinOrBill* button);

    Platform::Ref<MoneyButtonCoinOrBill> m_moneyButtonSource;
    std::string m_masterTable;  // resource path of the task table
    glm::vec2 m_layoutSpacingWithoutBill{3.2f, 3.6f};
    glm::vec2 m_layoutSpacingWithinBill{5.2f, 3.5f};
    int m_maxColumnWithoutBill = 5;
    int m_maxRowWithoutBill = 2;
    int m_maxColumnWithinBill = 3;
    int m_maxRowWithinBill = 2;
    PLATFORM_FIELDS(MoneyCoinSelectLarge1Controller, m_moneyButtonSource, m_masterTable, m_layoutSpacingWithoutBill, m_layoutSpacingWithinBill,
                    m_maxColumnWithoutBill, m_maxRowWithoutBill, m_maxColumnWithinBill, m_maxRowWithinBill)
};

}  // namespace MyProject::MoneyCoinSelectLarge1
