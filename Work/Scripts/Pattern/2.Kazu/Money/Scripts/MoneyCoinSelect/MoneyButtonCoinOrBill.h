#pragma once
#include <functional>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {

class MoneyMaster;

// One piece that shows a coin below 1000 yen and a note from 1000, so coins and notes can lie side by
// side in one layout.
class MoneyButtonCoinOrBill final : public Sorvel::CacheableBehaviour, public ISetupWithButton<MoneyMaster> {
public:
    void Setup(const MoneyMaster& moneyMaster, std::function<void()> onClick) override;
    void PlayTweenTextInOut(int value);
    void PlayCheckmarkIn();
    // The shown one of the two, null before Setup.
    MoneyButton* Shown() const { return m_moneyButton; }

private:
    Platform::Ref<MoneyButton> m_coin;
    Platform::Ref<MoneyButton> m_bill;
    MoneyButton* m_moneyButton = nullptr;
    PLATFORM_FIELDS(MoneyButtonCoinOrBill, m_coin, m_bill)
};

}  // namespace MyProject
