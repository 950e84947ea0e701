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

// A cell of a choice level shows one pile and one number; a tap opens the question's piles in the dialog.
// m_kind says which: 1 the pile that was shown with the number the child picked, 2 the pile the child picked
// with the number that was asked, 3 the pile the child picked with the label it carried.
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    int m_kind = 1;
    Platform::Ref<BlockCount1::UIBlocks> m_blocks;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_kind, m_blocks, m_nameText, m_resultDialog)
};

// The written level's pile, with the number the child wrote.
class ResultCell5 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<BlockCount1::UIBlocks> m_blocks;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell5, m_blocks, m_nameText, m_resultDialog)
};

}  // namespace MyProject::NumberBlockCount
