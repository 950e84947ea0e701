#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// Every item of a question with its true pictures and name, in screen order; a group read aloud on a tap
// while its name hops.
class PictureChoiceResultDialog final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(std::vector<PictureChoice::Item> items, std::vector<std::vector<SpritePtr>> spritesArray);
    void Open(PictureChoice::Item item, std::vector<SpritePtr> sprites) { Open(std::vector<PictureChoice::Item>{std::move(item)}, {std::move(sprites)}); }
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    // The picture images of each group, in item order.
    const std::vector<std::vector<Platform::UI::Image*>>& PictureImages() const { return m_pictureImages; }

private:
    Platform::Task<> OpenAsync(std::vector<PictureChoice::Item> items, std::vector<std::vector<SpritePtr>> spritesArray);
    void Build(const std::vector<PictureChoice::Item>& items, const std::vector<std::vector<SpritePtr>>& spritesArray);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    // An inactive group: a tappable plate whose child "Picture" is the image copied per picture.
    Platform::Ref<Platform::UI::Image> m_choiceButtonSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    float m_pictureSpacing = 0.0f;
    std::vector<Platform::Text*> m_nameTexts;
    std::vector<std::vector<Platform::UI::Image*>> m_pictureImages;

public:
    PLATFORM_FIELDS(PictureChoiceResultDialog, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_layoutSpacing,
                    m_pictureSpacing)
};

// A question's cell: the pictures of one group (the tapped or the right one) and the name of one item (the
// right one, the tapped one or the tapped button's caption); a tap opens the dialog of every item.
class PictureChoiceResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    Platform::Ref<Platform::Component> m_setupDataCreator;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    // "tapped" or "right".
    std::string m_shownGroup = "tapped";
    // "right", "tapped" or "tappedCaption".
    std::string m_shownName = "right";
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(PictureChoiceResultCell, m_setupDataCreator, m_nameText, m_spriteImageSource, m_resultDialog, m_shownGroup, m_shownName)
};

}  // namespace MyProject
