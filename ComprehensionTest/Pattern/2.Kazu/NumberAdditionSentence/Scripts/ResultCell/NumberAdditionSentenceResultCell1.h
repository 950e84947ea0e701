#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberAdditionSentenceTest {

// The story with its numbers coloured and the text of the button the child tapped; a tap opens the dialog
// of the story and its right formula.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_sentenceText;
    Platform::Ref<Platform::Text> m_formulaText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_sentenceText, m_formulaText, m_resultDialog)
};

}  // namespace MyProject::NumberAdditionSentenceTest
