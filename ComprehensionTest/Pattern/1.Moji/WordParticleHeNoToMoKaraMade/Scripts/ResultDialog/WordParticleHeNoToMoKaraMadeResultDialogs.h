#pragma once
#include <memory>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject::WordParticleHeNoToMoKaraMade {

// One sentence row again: its pictures and its right sentence; a picture reads the sentence while it hops.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(std::vector<SpritePtr> sprites, const WorkParticle2PatternMaster& row);
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }
    Platform::Text* NameText() const { return m_nameText.Get(); }

private:
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, const WorkParticle2PatternMaster* row);
    void Build(const std::vector<SpritePtr>& sprites, const WorkParticle2PatternMaster& row);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameText;
    float m_layoutSpacing = 544.0f;
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameText, m_layoutSpacing)
};

// The two cards of a card question side by side, each with its right sentence. A card is a canvas plate
// (its alpha part) with a picture template "Picture" inside, cloned per picture m_pictureSpacing apart.
class ResultDialog2 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(std::vector<std::vector<SpritePtr>> spritesArray, std::vector<const WorkParticle2PatternMaster*> rows);
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    const std::vector<Platform::UI::Image*>& Cards() const { return m_cards; }
    // The pictures of card i.
    const std::vector<std::vector<Platform::UI::Image*>>& CardPictures() const { return m_cardPictures; }

private:
    Platform::Task<> OpenAsync(std::vector<std::vector<SpritePtr>> spritesArray, std::vector<const WorkParticle2PatternMaster*> rows);
    void Build(const std::vector<std::vector<SpritePtr>>& spritesArray, const std::vector<const WorkParticle2PatternMaster*>& rows);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_choiceButtonSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 800.0f;
    float m_pictureSpacing = 250.0f;
    std::vector<Platform::Text*> m_nameTexts;
    std::vector<Platform::UI::Image*> m_cards;
    std::vector<std::vector<Platform::UI::Image*>> m_cardPictures;

public:
    PLATFORM_FIELDS(ResultDialog2, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_layoutSpacing, m_pictureSpacing)
};

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
