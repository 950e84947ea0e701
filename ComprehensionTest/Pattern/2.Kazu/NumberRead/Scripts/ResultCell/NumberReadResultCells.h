#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberRead {

// A result cell: a numeral and a reading; a tap opens the dialog of the question's numbers.
#define NUMBER_READ_RESULT_CELL(Name)                                                                                    \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                 \
    public:                                                                                                              \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                                         \
    private:                                                                                                             \
        Platform::Ref<Platform::Text> m_nameText;                                                                        \
        Platform::Ref<Platform::Text> m_numberText;                                                                      \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                      \
                                                                                                                         \
    public:                                                                                                              \
        PLATFORM_FIELDS(Name, m_nameText, m_numberText, m_resultDialog)                                                  \
    };

// The numeral the child tapped, with the reading the title gave.
NUMBER_READ_RESULT_CELL(ResultCell1)
// The numeral shown, with the reading the child tapped.
NUMBER_READ_RESULT_CELL(ResultCell2)
// The numeral, with its reading as the child's writing was read.
NUMBER_READ_RESULT_CELL(ResultCell5)
// The numeral and the reading of the tapped button.
NUMBER_READ_RESULT_CELL(ResultCell6)

#undef NUMBER_READ_RESULT_CELL

}  // namespace MyProject::NumberRead
