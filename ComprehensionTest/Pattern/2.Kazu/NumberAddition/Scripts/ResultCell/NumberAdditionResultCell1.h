#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/SetupData/NumberAdditionSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberAdditionTest {

// A dialog a cell of the family opens with its result.
class ResultDialogBase1 : public Platform::Component {
public:
    void Open(ComprehensionTestResultPtr resultData) { DoOpen(std::move(resultData)); }

protected:
    virtual void DoOpen(ComprehensionTestResultPtr resultData) = 0;
};

// The question's formula with the number the child answered in place of the result; a tap opens the
// replay dialog.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // "3+4=8": the first numbers joined by the operator, then the answered number; a writing that was no
    // candidate shows the number read.
    static std::string AnsweredFormula(const SetupData1& question, int choiceIndex, const std::string& written = {});

private:
    Platform::Ref<Platform::Text> m_formulaText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_formulaText, m_resultDialog)
};

}  // namespace MyProject::NumberAdditionTest
