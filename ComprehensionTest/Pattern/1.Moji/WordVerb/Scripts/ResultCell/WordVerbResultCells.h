#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::WordVerb {

// Level 1: the chosen picture with the asked verb's word.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_nameText, m_spriteImage, m_resultDialog)
};

// Level 2: the asked verb's picture with the chosen word.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_spriteImage, m_nameText, m_resultDialog)
};

// Level 4: the chosen button's picture and word as they stood.
class ResultCell4 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell4, m_spriteImage, m_nameText, m_resultDialog)
};

// Level 5: the verb's picture and word, the written kana in red in the first place.
class ResultCell5 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell5, m_spriteImage, m_nameText, m_resultDialog)
};

}  // namespace MyProject::WordVerb
