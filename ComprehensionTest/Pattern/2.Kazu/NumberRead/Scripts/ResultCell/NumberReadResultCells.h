#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberRead {

// A numeral and a reading; a tap opens the dialog of the question's numbers.
class ReadingCell : public Platform::Component, public IComprehensionTestResultCell {
protected:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::Text> m_numberText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
};

// The choice levels' cell. m_kind: 1 the numeral the child tapped, with the reading the title gave; 2 the
// numeral shown, with the reading the child tapped; 3 the tapped button's numeral, with the reading it carried.
class ResultCell final : public ReadingCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    int m_kind = 1;

public:
    PLATFORM_FIELDS(ResultCell, m_nameText, m_numberText, m_resultDialog, m_kind)
};

// The written level's cell: the numeral, with its reading as the child's writing was read.
class ResultCell5 final : public ReadingCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    PLATFORM_FIELDS(ResultCell5, m_nameText, m_numberText, m_resultDialog)
};

}  // namespace MyProject::NumberRead
