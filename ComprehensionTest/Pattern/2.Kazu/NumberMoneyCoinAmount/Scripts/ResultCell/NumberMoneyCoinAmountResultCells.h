#pragma once
#include "ComprehensionTest/Common/ResultCell/CountedPicturesCell.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinAmount {

// A result cell: the pieces of one set (Pictures()) in stored order and one amount under them; a tap opens the dialog of every
// choice.
// m_kind: 1 the money that was shown, with the amount the child tapped (read the amount); 2 the money the child
// tapped, with the amount that was asked (find the money); 3 the tapped button as it looked: its money and its label
// (the true amount).
class ResultCell final : public CountedPicturesCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::Text* NameText() const { return m_nameText.Get(); }

private:
    MoneySpriteSetting m_moneySpriteSetting;

public:
    PLATFORM_FIELDS_BASE(ResultCell, CountedPicturesCell, m_moneySpriteSetting)
};

}  // namespace MyProject::NumberMoneyCoinAmount
