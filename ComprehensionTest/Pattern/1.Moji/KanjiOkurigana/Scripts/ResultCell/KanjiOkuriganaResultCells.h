#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::KanjiOkurigana {

// A one-word answer: the form the child tapped with the word's picture; a tap opens the word written right.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_nameText, m_spriteImage, m_resultDialog)
};

// A several-word answer: the tapped form with its own word's picture; a tap opens every word written right.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_nameText, m_spriteImage, m_resultDialog)
};

}  // namespace MyProject::KanjiOkurigana
