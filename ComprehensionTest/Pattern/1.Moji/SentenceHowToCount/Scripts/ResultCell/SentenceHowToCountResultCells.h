#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::SentenceHowToCount {

// A cell shows a picture of the question and its sentence as the child answered it, the chosen part in red;
// a tap opens the question's pictures with their right sentences. A choice index outside the question's
// choices shows the question with its asked part open and is logged.
#define SENTENCE_HOW_TO_COUNT_RESULT_CELL(Name)                                                                              \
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

// The row's picture and its sentence built with the chosen counter (levels 1 and 2).
SENTENCE_HOW_TO_COUNT_RESULT_CELL(ResultCell1)
// The chosen picture and its sentence as it was offered (level 4).
SENTENCE_HOW_TO_COUNT_RESULT_CELL(ResultCell4)
// The row's picture and its right sentence with the written character in red (level 5).
SENTENCE_HOW_TO_COUNT_RESULT_CELL(ResultCell5)

#undef SENTENCE_HOW_TO_COUNT_RESULT_CELL

}  // namespace MyProject::SentenceHowToCount
