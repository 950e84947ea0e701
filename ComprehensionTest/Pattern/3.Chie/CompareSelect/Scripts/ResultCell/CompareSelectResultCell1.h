/*
 * Declares the cell that shows an answered comparison question in the result list. SetupAsync
 * fills the parts set in the serialized fields, and the accessors give them out without handing
 * over ownership.
 */
#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The question and its three pictures as the child saw them, the chosen one marked; a tap opens the dialog.
class CompareSelectResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    // Throws on a null result, on a chosen index outside the pictures or on missing parts, before
    // anything in the cell is changed.
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::Text* NameText() const { return m_nameText.Get(); }
    const std::vector<Platform::Ref<Platform::UI::Image>>& SpriteImages() const { return m_spriteImages; }
    Platform::UI::Image* ChoiceCursor() const { return m_choiceCursor.Get(); }

private:
    Platform::Ref<Platform::Text> m_nameText;
    // In display order: slot i shows picture i of the record. At least as many slots as pictures
    // are needed.
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::Ref<Platform::UI::Image> m_choiceCursor;
    // The template of the dialog that a tap opens; SetupAsync binds it.
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(CompareSelectResultCell1, m_nameText, m_spriteImages, m_choiceCursor, m_resultDialog)
};

}  // namespace MyProject
