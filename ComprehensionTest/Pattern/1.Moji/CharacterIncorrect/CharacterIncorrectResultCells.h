#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::CharacterIncorrect {

// Levels 1 and 5: the picture and its name, the chosen character red and the question's kana still mirrored.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_spriteImage, m_nameText, m_resultDialog)
};

// Levels 2 and 4: the name with the question's kana red, mirrored when the child chose the wrongly written one.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_nameText, m_spriteImage, m_resultDialog)
};

// Level 3: the chosen picture and its name as it was shown; the dialog shows both pictures.
class ResultCell3 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell3, m_nameText, m_spriteImage, m_resultDialog)
};

}  // namespace MyProject::CharacterIncorrect
