#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::NumberWhat {

// The row of pictures with a cursor on the one asked about, and the place the child answered.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::UI::Image*>& Pictures() const { return m_pictures; }

private:
    Platform::Ref<Platform::RectTransform> m_choiceCursor;
    Platform::Ref<Platform::UI::Image> m_imageTransformSource;
    Platform::Ref<Platform::Text> m_orderText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    float m_layoutSpacing = 200.0f;
    std::vector<Platform::UI::Image*> m_pictures;

public:
    PLATFORM_FIELDS(ResultCell1, m_choiceCursor, m_imageTransformSource, m_orderText, m_resultDialog, m_layoutSpacing)
};

}  // namespace MyProject::NumberWhat
