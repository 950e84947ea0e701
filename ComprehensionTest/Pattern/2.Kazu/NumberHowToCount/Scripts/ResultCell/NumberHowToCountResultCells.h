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

namespace MyProject::NumberHowToCount {

// A result cell: one copy of the picture template per counted thing and a reading under them; a tap opens the dialog.
#define NUMBER_HOW_TO_COUNT_RESULT_CELL(Name)                                                                            \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                 \
    public:                                                                                                              \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
        const std::vector<Platform::UI::Image*>& Pictures() const { return m_copies; }                                   \
                                                                                                                         \
    private:                                                                                                             \
        Platform::Ref<Platform::UI::Image> m_spriteImageSource;                                                          \
        Platform::Ref<Platform::Text> m_nameText;                                                                        \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                      \
        std::vector<Platform::UI::Image*> m_copies;                                                                      \
                                                                                                                         \
    public:                                                                                                              \
        PLATFORM_FIELDS(Name, m_spriteImageSource, m_nameText, m_resultDialog)                                           \
    };

// The group level 1 showed, with the reading the child tapped.
NUMBER_HOW_TO_COUNT_RESULT_CELL(ResultCell1)
// The group the child tapped, with the reading the title asked for.
NUMBER_HOW_TO_COUNT_RESULT_CELL(ResultCell2)
// The question's group, with its reading as the child's writing was read.
NUMBER_HOW_TO_COUNT_RESULT_CELL(ResultCell5)

#undef NUMBER_HOW_TO_COUNT_RESULT_CELL

}  // namespace MyProject::NumberHowToCount
