#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyButtonCoinOrBill.h"

namespace MyProject {
class MoneyMaster;
}

namespace MyProject::MoneyCoinSelectLarge1 {

// Coins and notes lie side by side; the child picks one of the largest (or smallest) face value.
class MoneyCoinSelectLarge1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's title case: two pieces ask the larger or smaller ("larger", "smaller"), more the largest
    // or smallest ("largest", "smallest").
    static const char* TitleCase(int count, bool isLarge);

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, const MoneyMaster* money, MoneyButtonCoinOrBill* button);

    Platform::Ref<MoneyButtonCoinOrBill> m_moneyButtonSource;
    MoneyPieceLayout m_pieceLayout;
    PLATFORM_FIELDS(MoneyCoinSelectLarge1Controller, m_moneyButtonSource, m_pieceLayout)
};

}  // namespace MyProject::MoneyCoinSelectLarge1
