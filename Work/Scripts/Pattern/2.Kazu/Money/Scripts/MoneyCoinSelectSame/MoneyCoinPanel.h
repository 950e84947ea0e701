/*
 * Declares the panel for one group on the screen where two totals are judged equal or not. Unlike
 * a panel that is itself the answer, it takes only the callback for its pieces. Setup comes before
 * the other methods, which read what it fills.
 */
#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinPanelPieces.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyButtonCoinOrBill.h"

namespace MyProject {
class Text_TextRuby;
}

namespace MyProject::MoneyCoinSelectSame {

using MyProject::MoneyCoinPanelData;

// One group of coins and notes with its hidden total, on the same-or-different screen.
class MoneyCoinPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(MoneyCoinPanelData data, const std::vector<glm::vec2>& layout, std::function<void(int)> onClickMoneyButton);
    // These are the outer coin-or-note buttons; the inner ones they show go only to m_pieces.
    const std::vector<MoneyButtonCoinOrBill*>& MoneyButtons() const { return m_moneyButtons; }
    const MoneyCoinPanelPieces& Pieces() const { return m_pieces; }
    void PlayAnswer(bool isCorrect) const { m_pieces.PlayAnswer(isCorrect); }
    void StopTweenTextInOut() const { m_pieces.StopTweenTextInOut(); }

private:
    Platform::Ref<MoneyButtonCoinOrBill> m_moneyButtonSource;
    Platform::Ref<Platform::Node> m_base;
    Platform::Ref<Text_TextRuby> m_valueText;
    // Filled by Setup at run time and therefore not among the PLATFORM_FIELDS.
    std::vector<MoneyButtonCoinOrBill*> m_moneyButtons;
    MoneyCoinPanelPieces m_pieces;
    PLATFORM_FIELDS(MoneyCoinPanel, m_moneyButtonSource, m_base, m_valueText)
};

}  // namespace MyProject::MoneyCoinSelectSame
