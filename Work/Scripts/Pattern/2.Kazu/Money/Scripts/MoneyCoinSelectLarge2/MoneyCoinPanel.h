/*
 * Declares the panel for one of the two groups whose totals are compared. Setup has to run first,
 * because it fills the button list and the pieces that the other methods read or forward to.
 */
#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinPanelPieces.h"

namespace MyProject {
class ButtonEvent;
class Text_TextRuby;
}  // namespace MyProject

namespace MyProject::MoneyCoinSelectLarge2 {

using MyProject::MoneyCoinPanelData;

// One group of coins with its hidden total; the panel itself is tapped to answer.
class MoneyCoinPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(MoneyCoinPanelData data, const std::vector<glm::vec2>& layout, std::function<void(int)> onClickMoneyButton, std::function<void()> onClick);
    // The list is empty until Setup has run, and the reference follows later changes to the
    // member.
    const std::vector<MoneyButton*>& MoneyButtons() const { return m_moneyButtons; }
    const MoneyCoinPanelPieces& Pieces() const { return m_pieces; }
    void PlayAnswer(bool isCorrect) const { m_pieces.PlayAnswer(isCorrect); }
    void StopTweenTextInOut() const { m_pieces.StopTweenTextInOut(); }
    // The checkmark under the panel's own button.
    void PlayCorrect() const;

private:
    Platform::Ref<MoneyButton> m_moneyButtonSource;
    // Takes the tap that answers; taps on single coins go through onClickMoneyButton instead.
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<Text_TextRuby> m_valueText;
    // Filled by Setup at run time, so it is left out of PLATFORM_FIELDS.
    std::vector<MoneyButton*> m_moneyButtons;
    MoneyCoinPanelPieces m_pieces;
    PLATFORM_FIELDS(MoneyCoinPanel, m_moneyButtonSource, m_buttonEvent, m_parent, m_valueText)
};

}  // namespace MyProject::MoneyCoinSelectLarge2
