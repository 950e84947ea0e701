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

// A cell shows the question's row left to right with a cursor on one picture and a position, worded as its level
// row's "order" title ("{side}" its "leftSide" or "rightSide", "{number}"); a tap opens the row in the dialog.
#define NUMBER_WHAT_RESULT_CELL(Name)                                                                                  \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                               \
    public:                                                                                                            \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
        const std::vector<Platform::UI::Image*>& Pictures() const { return m_pictures; }                               \
                                                                                                                       \
    private:                                                                                                           \
        Platform::Ref<Platform::RectTransform> m_choiceCursor;                                                         \
        Platform::Ref<Platform::UI::Image> m_imageTransformSource;                                                     \
        Platform::Ref<Platform::Text> m_orderText;                                                                     \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                    \
        float m_layoutSpacing = 200.0f;                                                                                \
        std::vector<Platform::UI::Image*> m_pictures;                                                                  \
                                                                                                                       \
    public:                                                                                                            \
        PLATFORM_FIELDS(Name, m_choiceCursor, m_imageTransformSource, m_orderText, m_resultDialog, m_layoutSpacing)        \
    };

// The cursor on the asked picture, with the position the child answered (tapped or written).
NUMBER_WHAT_RESULT_CELL(ResultCell1)
// The cursor on the picture the child tapped, with the position that was asked.
NUMBER_WHAT_RESULT_CELL(ResultCell2)

#undef NUMBER_WHAT_RESULT_CELL

}  // namespace MyProject::NumberWhat
