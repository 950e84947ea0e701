#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinAmount {

// A result cell: the pieces of one set in stored order and one amount under them; a tap opens the dialog of every
// choice.
#define NUMBER_MONEY_COIN_AMOUNT_RESULT_CELL(Name)                                                                       \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                 \
    public:                                                                                                              \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
        const std::vector<Platform::UI::Image*>& Pieces() const { return m_copies; }                                     \
        Platform::Text* NameText() const { return m_nameText.Get(); }                                                    \
                                                                                                                         \
    private:                                                                                                             \
        Platform::Ref<Platform::UI::Image> m_spriteImageSource;                                                          \
        Platform::Ref<Platform::Text> m_nameText;                                                                        \
        MoneySpriteSetting m_moneySpriteSetting;                                                                         \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                      \
        std::vector<Platform::UI::Image*> m_copies;                                                                      \
                                                                                                                         \
    public:                                                                                                              \
        PLATFORM_FIELDS(Name, m_spriteImageSource, m_nameText, m_moneySpriteSetting, m_resultDialog)                     \
    };

// The money that was shown, with the amount the child tapped (read the amount).
NUMBER_MONEY_COIN_AMOUNT_RESULT_CELL(ResultCell1)
// The money the child tapped, with the amount that was asked (find the money).
NUMBER_MONEY_COIN_AMOUNT_RESULT_CELL(ResultCell2)
// The tapped button as it looked: its money and its label (the true amount).
NUMBER_MONEY_COIN_AMOUNT_RESULT_CELL(ResultCell3)

#undef NUMBER_MONEY_COIN_AMOUNT_RESULT_CELL

}  // namespace MyProject::NumberMoneyCoinAmount
