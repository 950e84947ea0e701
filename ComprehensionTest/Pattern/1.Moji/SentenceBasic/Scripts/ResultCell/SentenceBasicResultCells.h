#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::SentenceBasic {

// The three cells differ only in what they show.
#define SENTENCE_BASIC_RESULT_CELL(Name)                                                                                              \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                            \
    public:                                                                                                                           \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;            \
                                                                                                                                      \
    private:                                                                                                                          \
        Platform::Ref<Platform::Text> m_nameText;                                                                                     \
        Platform::Ref<Platform::UI::Image> m_spriteImage;                                                                             \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                                   \
                                                                                                                                      \
    public:                                                                                                                           \
        PLATFORM_FIELDS(Name, m_nameText, m_spriteImage, m_resultDialog)                                                              \
    };

// Level 1: the chosen picture with the asked sentence.
SENTENCE_BASIC_RESULT_CELL(ResultCell1)
// Level 2: the asked picture with the chosen sentence.
SENTENCE_BASIC_RESULT_CELL(ResultCell2)
// Level 5: the chosen picture with the sentence that stood under it.
SENTENCE_BASIC_RESULT_CELL(ResultCell5)

#undef SENTENCE_BASIC_RESULT_CELL

}  // namespace MyProject::SentenceBasic
