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

// The sentence rows of a question again, side by side, each on a card with its pictures and its right
// sentence: one row for most levels, the two cards of a card question. A card (template "Card") holds a
// picture template "Picture", cloned per picture m_pictureSpacing apart; every alpha part of a card hides
// for a row whose pictures bring their own background, and the card or each picture, whichever the template
// gives the button, reads the sentence while it hops.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(std::vector<SpritePtr> sprites, const WorkParticle2PatternMaster& row);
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
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_layoutSpacing, m_pictureSpacing)
};

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
