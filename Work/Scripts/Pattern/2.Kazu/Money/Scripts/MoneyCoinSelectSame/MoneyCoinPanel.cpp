/*
 * Sets up one group of coins and notes: the buttons are instantiated at the layout's positions,
 * each is given its master, and the button it then shows is passed to m_pieces along with the
 * total's text.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectSame/MoneyCoinPanel.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::MoneyCoinSelectSame {

PLATFORM_REGISTER_COMPONENT(MoneyCoinPanel, MoneyCoinSelectSameMoneyCoinPanel);

void MoneyCoinPanel::Setup(MoneyCoinPanelData data, const std::vector<glm::vec2>& layout, std::function<void(int)> onClickMoneyButton) {
    m_moneyButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), m_base.Get(), layout);
    std::vector<Platform::Component*> pieces;
    std::vector<MoneyButton*> shown;
    // Masters is read by the button's index, so the data needs at least as many masters as there
    // are buttons.
    for (size_t i = 0; i < m_moneyButtons.size(); ++i) {
        // Set up as coin or note first: that picks the button the piece shows.
        m_moneyButtons[i]->Setup(*data.Masters[i], [] {});
        pieces.push_back(m_moneyButtons[i]);
        shown.push_back(m_moneyButtons[i]->Shown());
    }
    // The data is moved only here, once the loop no longer needs its Masters.
    m_pieces.Setup(std::move(data), std::move(pieces), std::move(shown), m_valueText.Get(), std::move(onClickMoneyButton));
}

}  // namespace MyProject::MoneyCoinSelectSame
