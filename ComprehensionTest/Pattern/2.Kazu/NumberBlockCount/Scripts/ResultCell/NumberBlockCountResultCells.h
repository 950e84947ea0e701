#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Core/BlockCount/UIBlocks.h"

namespace MyProject::NumberBlockCount {

// A cell shows one pile and one number; a tap opens the question's piles in the dialog.
#define NUMBER_BLOCK_COUNT_RESULT_CELL(Name)                                                                              \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                               \
    public:                                                                                                            \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                                       \
    private:                                                                                                           \
        Platform::Ref<BlockCount1::UIBlocks> m_blocks;                                                                 \
        Platform::Ref<Platform::Text> m_nameText;                                                                      \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                    \
                                                                                                                       \
    public:                                                                                                            \
        PLATFORM_FIELDS(Name, m_blocks, m_nameText, m_resultDialog)                                                    \
    };

// The pile that was shown, with the number the child picked.
NUMBER_BLOCK_COUNT_RESULT_CELL(ResultCell1)
// The pile the child picked, with the number that was asked.
NUMBER_BLOCK_COUNT_RESULT_CELL(ResultCell2)
// The pile the child picked, with the label it carried.
NUMBER_BLOCK_COUNT_RESULT_CELL(ResultCell3)
// The written level's pile, with the number the child wrote.
NUMBER_BLOCK_COUNT_RESULT_CELL(ResultCell5)

#undef NUMBER_BLOCK_COUNT_RESULT_CELL

}  // namespace MyProject::NumberBlockCount
