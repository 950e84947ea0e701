#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::WordCompare {

// A cell shows two words, the asked word and what the child answered; a tap opens the pair's dialog.
#define WORD_COMPARE_RESULT_CELL(Name)                                                                      \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                 \
    public:                                                                                              \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                         \
    private:                                                                                             \
        std::vector<Platform::Ref<Platform::Text>> m_wordTexts;                                          \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                      \
                                                                                                         \
    public:                                                                                              \
        PLATFORM_FIELDS(Name, m_wordTexts, m_resultDialog)                                               \
    };

// The word and the word the child tapped.
WORD_COMPARE_RESULT_CELL(ResultCell1)
// The tapped button's word and the second word it showed.
WORD_COMPARE_RESULT_CELL(ResultCell2)
// The word and its opposite with the written kana in red.
WORD_COMPARE_RESULT_CELL(ResultCell5)

#undef WORD_COMPARE_RESULT_CELL

}  // namespace MyProject::WordCompare
