#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject::CharacterTable {

// The line (table column) of the asked cell in a row of texts, the child's kana in red there; a tap
// opens the whole table (ResultDialog1). 1: levels with an emptied cell; 2: the wrong-cell level.
class ResultCellBase : public Platform::Component, public IComprehensionTestResultCell {
public:
    const std::vector<Platform::Text*>& CharacterTexts() const { return m_characterTexts; }

protected:
    Platform::Ref<Platform::Text> m_characterTextSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    float m_characterTextLayoutSpacing = 200.0f;
    std::vector<Platform::Text*> m_characterTexts;
};

class ResultCell1 final : public ResultCellBase {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    PLATFORM_FIELDS(ResultCell1, m_characterTextSource, m_resultDialog, m_characterTextLayoutSpacing)
};

class ResultCell2 final : public ResultCellBase {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    PLATFORM_FIELDS(ResultCell2, m_characterTextSource, m_resultDialog, m_characterTextLayoutSpacing)
};

}  // namespace MyProject::CharacterTable
