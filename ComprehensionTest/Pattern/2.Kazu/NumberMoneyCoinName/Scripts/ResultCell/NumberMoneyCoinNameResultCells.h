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
// m_kind: 1 the money that was shown, with the name the child tapped; 2 the money the child tapped, with the name
// that was asked; 3 the money the child tapped, with the label its button carried.
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    int m_kind = 1;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    MoneySpriteSetting m_moneySpriteSetting;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_kind, m_spriteImage, m_nameText, m_moneySpriteSetting, m_resultDialog)
};

}  // namespace MyProject::NumberMoneyCoinName
