#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Core/Janken/JankenSpriteSetting.h"

namespace MyProject {

// One hand's picture and one hand's name; a tap opens every hand of the question with its name. The
// template says whose picture ("tapped" or "right") and whose name ("right" or "tapped").
class JankenSelectNameCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::Text* NameText() const { return m_nameText.Get(); }
    Platform::UI::Image* SpriteImage() const { return m_spriteImage.Get(); }

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    JankenSpriteSetting m_spriteSetting;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    std::string m_shownPicture = "tapped";
    std::string m_shownName = "right";

public:
    PLATFORM_FIELDS(JankenSelectNameCell, m_nameText, m_spriteImage, m_spriteSetting, m_resultDialog, m_shownPicture, m_shownName)
};

// The hand to beat beside the tapped hand; a tap opens the beaten hand beside the right one. The template
// says which hand stands to be beaten: the choice not "untapped" (two choices), or the hand the right one
// "beaten".
class JankenSelectMatchCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::UI::Image* SampleSpriteImage() const { return m_sampleSpriteImage.Get(); }
    Platform::UI::Image* ChoiceSpriteImage() const { return m_choiceSpriteImage.Get(); }

private:
    Platform::Ref<Platform::UI::Image> m_sampleSpriteImage;
    Platform::Ref<Platform::UI::Image> m_choiceSpriteImage;
    JankenSpriteSetting m_spriteSetting;
    std::string m_patternMasterTable = "Master/janken_type";
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    std::string m_sample = "beaten";

public:
    PLATFORM_FIELDS(JankenSelectMatchCell, m_sampleSpriteImage, m_choiceSpriteImage, m_spriteSetting, m_patternMasterTable, m_resultDialog, m_sample)
};

}  // namespace MyProject
