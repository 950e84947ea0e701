#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::WordOnomatopoeia {

// A cell shows a picture of the question and a word as the child answered it; a tap opens the question's
// pictures with their own words.
#define WORD_ONOMATOPOEIA_RESULT_CELL(Name)                                                                                  \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                   \
    public:                                                                                                                \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                                           \
    private:                                                                                                               \
        Platform::Ref<Platform::UI::Image> m_spriteImage;                                                                  \
        Platform::Ref<Platform::Text> m_nameText;                                                                          \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                        \
                                                                                                                           \
    public:                                                                                                                \
        PLATFORM_FIELDS(Name, m_spriteImage, m_nameText, m_resultDialog)                                                   \
    };

// The question's picture and the word chosen.
WORD_ONOMATOPOEIA_RESULT_CELL(ResultCell1)
// The chosen picture and the word asked for.
WORD_ONOMATOPOEIA_RESULT_CELL(ResultCell2)
// The chosen picture and the word it carried.
WORD_ONOMATOPOEIA_RESULT_CELL(ResultCell4)
// The picture and its word with the written kana in red.
WORD_ONOMATOPOEIA_RESULT_CELL(ResultCell5)

#undef WORD_ONOMATOPOEIA_RESULT_CELL

}  // namespace MyProject::WordOnomatopoeia
