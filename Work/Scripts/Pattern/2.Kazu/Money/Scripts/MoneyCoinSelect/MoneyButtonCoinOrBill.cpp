/*
 * Switches one piece between its coin button and its note button by the value it is given. The
 * choice is kept in a pointer that the later text and checkmark tweens go through, so Setup has to
 * run before either of them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyButtonCoinOrBill.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MoneyButtonCoinOrBill, MoneyButtonCoinOrBill);

void MoneyButtonCoinOrBill::Setup(const MoneyMaster& moneyMaster, std::function<void()> onClick) {
    const bool isCoin = moneyMaster.Value() < 1000;
    m_coin->GetNode()->SetActive(isCoin);
    m_bill->GetNode()->SetActive(!isCoin);
    m_moneyButton = isCoin ? m_coin.Get() : m_bill.Get();
    m_moneyButton->Setup(moneyMaster, std::move(onClick));
}

void MoneyButtonCoinOrBill::PlayTweenTextInOut(int value) { m_moneyButton->PlayTweenTextInOut(value); }

// The mark goes on the shown button, not on this wrapper.
void MoneyButtonCoinOrBill::PlayCheckmarkIn() { TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_moneyButton); }

}  // namespace MyProject
