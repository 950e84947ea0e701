#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

// Levels 1 and 2: the sentence as the child completed it, the chosen particle red.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell1, m_spriteImages, m_nameText, m_resultDialog)
};

// Level 3: the chosen card's pictures and sentence; the dialog shows both cards.
class ResultCell3 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell3, m_spriteImages, m_nameText, m_resultDialog)
};

// Level 4: the sentence with the wrong particle, one line per word, the tapped character red.
class ResultCell4 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell4, m_spriteImages, m_nameText, m_resultDialog)
};

// Level 5: the written character red in the particle's first place, the rest of the particle after it.
class ResultCell5 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Text> m_nameText;
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell5, m_nameText, m_spriteImages, m_resultDialog)
};

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
