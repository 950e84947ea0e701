/*
 * Sets up one tappable group of coins: Setup instantiates the coin buttons at the layout's
 * positions, passes them to m_pieces with the total's text, and wires the panel's own button to
 * the answer callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge2/MoneyCoinPanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::MoneyCoinSelectLarge2 {

PLATFORM_REGISTER_COMPONENT(MoneyCoinPanel, MoneyCoinSelectLarge2MoneyCoinPanel);

void MoneyCoinPanel::Setup(MoneyCoinPanelData data, const std::vector<glm::vec2>& layout, std::function<void(int)> onClickMoneyButton,
                           std::function<void()> onClick) {
    m_moneyButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), m_parent.Get(), layout);
    // A piece here is its own button, so the same objects go to m_pieces twice, as components and
    // as MoneyButtons, in the same order.
    std::vector<Platform::Component*> pieces(m_moneyButtons.begin(), m_moneyButtons.end());
    m_pieces.Setup(std::move(data), std::move(pieces), m_moneyButtons, m_valueText.Get(), std::move(onClickMoneyButton));
    m_buttonEvent->SetOnClick(std::move(onClick));
}

void MoneyCoinPanel::PlayCorrect() const { TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_buttonEvent.Get()); }

}  // namespace MyProject::MoneyCoinSelectLarge2
