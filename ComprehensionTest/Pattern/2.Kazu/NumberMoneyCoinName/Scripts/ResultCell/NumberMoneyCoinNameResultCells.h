#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinName {

// A cell shows one money and one name; a tap opens the question's choices in the dialog.
#define NUMBER_MONEY_COIN_NAME_RESULT_CELL(Name)                                                                       \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                               \
    public:                                                                                                            \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                                       \
    private:                                                                                                           \
        Platform::Ref<Platform::UI::Image> m_spriteImage;                                                              \
        Platform::Ref<Platform::Text> m_nameText;                                                                      \
        MoneySpriteSetting m_moneySpriteSetting;                                                                       \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                    \
                                                                                                                       \
    public:                                                                                                            \
        PLATFORM_FIELDS(Name, m_spriteImage, m_nameText, m_moneySpriteSetting, m_resultDialog)                         \
    };

// The money that was shown, with the name the child tapped.
NUMBER_MONEY_COIN_NAME_RESULT_CELL(ResultCell1)
// The money the child tapped, with the name that was asked.
NUMBER_MONEY_COIN_NAME_RESULT_CELL(ResultCell2)
// The money the child tapped, with the label its button carried.
NUMBER_MONEY_COIN_NAME_RESULT_CELL(ResultCell3)

#undef NUMBER_MONEY_COIN_NAME_RESULT_CELL

}  // namespace MyProject::NumberMoneyCoinName
