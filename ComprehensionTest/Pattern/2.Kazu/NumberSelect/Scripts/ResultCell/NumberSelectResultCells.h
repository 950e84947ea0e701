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

namespace MyProject::NumberSelect {

// The counted group as the picture the level showed, copied as often as it held, with the number the child tapped.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::UI::Image*>& Pictures() const { return m_copies; }

private:
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    std::vector<Platform::UI::Image*> m_copies;

public:
    PLATFORM_FIELDS(ResultCell1, m_spriteImageSource, m_nameText, m_resultDialog)
};

}  // namespace MyProject::NumberSelect
