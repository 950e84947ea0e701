#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/Image.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"

namespace MyProject::KanjiFill {

// Level 1's answer again: the word's picture and the spelling the child tapped, its asked place in red;
// a tap opens the word written right (KanjiFillResultDialog1).
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_kanjiRubyText, m_spriteImage, m_resultDialog)
};

// Level 2's answer again: the tapped word's picture and the spelling it was shown with, the asked place in
// red; a tap opens every word of the question written right.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell2, m_kanjiRubyText, m_spriteImage, m_resultDialog)
};

// Level 4's answer again: the tapped word with the sample kanji in its circle, in red, whether it fits or
// not; a tap opens every word of the question written right.
class ResultCell4 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell4, m_spriteImage, m_kanjiRubyText, m_resultDialog)
};

// Level 3's answer again: the word with the tapped kanji in the circle's place, in red, under the word's
// own reading; a tap opens the word written right.
class ResultCell3 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell3, m_spriteImage, m_kanjiRubyText, m_resultDialog)
};

// Level 5's answer again: the word with the recognised kanji in the circle's place, in red, under the
// word's own reading; a tap opens the word written right.
class ResultCell5 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell5, m_spriteImage, m_kanjiRubyText, m_resultDialog)
};

}  // namespace MyProject::KanjiFill
