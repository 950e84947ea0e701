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
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"

namespace MyProject::KanjiRead {

// A one-word answer: the word with the reading the child chose above its red kanji; a tap opens the word
// read right.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_kanjiRubyText, m_spriteImage, m_resultDialog)
};

// A shared-kanji answer: the chosen word as it was shown; a tap opens every word of the question read right.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_kanjiRubyText, m_spriteImage, m_resultDialog)
};

}  // namespace MyProject::KanjiRead
