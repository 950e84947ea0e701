/*
 * Declares two result cells that a finished question's data is shown in. The references and the
 * spacing come in through the field lists, and SetupAsync then writes the question into them and
 * binds the tap that opens the result dialog.
 */
#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberLarge {

// The numbers in a row with a cursor on the one chosen, under the side that was asked (levels 1 and 5).
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // In the order of the question's choices, and empty before SetupAsync. These are plain
    // pointers, so they do not show whether a text has since been destroyed.
    const std::vector<Platform::Text*>& Numbers() const { return m_numbers; }

private:
    // Only the text of the asked side stays active; either may be left unset.
    Platform::Ref<Platform::Text> m_largeText;
    Platform::Ref<Platform::Text> m_smallText;
    // Optional: without it the row is shown with no mark on the choice.
    Platform::Ref<Platform::RectTransform> m_choiceCursor;
    // Required: it is cloned once for each choice, and SetupAsync throws without it.
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    float m_layoutSpacing = 32.0f;
    // Made at run time and therefore not in the field list.
    std::vector<Platform::Text*> m_numbers;

public:
    PLATFORM_FIELDS(ResultCell1, m_largeText, m_smallText, m_choiceCursor, m_numberTextSource, m_resultDialog, m_layoutSpacing)
};

// The given number, the side asked and the number chosen (level 2).
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    // Each of the four texts may be unset; SetupAsync skips those that are.
    Platform::Ref<Platform::Text> m_sampleNumberText;
    Platform::Ref<Platform::Text> m_largeText;
    Platform::Ref<Platform::Text> m_smallText;
    Platform::Ref<Platform::Text> m_choiceNumberText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_sampleNumberText, m_largeText, m_smallText, m_choiceNumberText, m_resultDialog)
};

}  // namespace MyProject::NumberLarge
