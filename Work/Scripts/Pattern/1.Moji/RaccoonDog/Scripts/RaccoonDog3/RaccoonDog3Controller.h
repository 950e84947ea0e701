/*
 * Declares the writing game's component, which shows the mixed name and leaves the judging to a
 * configured drawing component. SetupAsync fills the round state and passes on a private callback,
 * and that callback later reads the same state for the closing. It therefore depends on setup
 * having built the character list and buttons in matching order.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

namespace RaccoonDog::RaccoonDog3 {

// One picture and its name with one kana slipped in, never first or last; the child writes that kana
// on the canvas, which judges it against the name's kana and answers.
class RaccoonDog3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::string& IncorrectCharacter() const { return m_incorrectCharacter; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    // Receives the kana to write, the rivals and the callback at the end of SetupAsync, which
    // awaits it directly and so needs it to be assigned.
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<SpriteButton> m_spriteButton;
    float m_characterButtonLayoutSpacing = 2.25f;

private:
    // Passed to the drawing component as its callback; it covers the closing animation and the
    // voices.
    Platform::Task<> OnPlayCorrectAsync();

    // Not owned; used here for the voice player and for playing the written kana's voice.
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    // The kana to be written, and also the value by which the closing finds its button.
    std::string m_incorrectCharacter;
    // The name with the extra kana inside, in step with m_characterButtons; it also supplies the
    // rivals for the writing.
    std::vector<std::string> m_characters;
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(RaccoonDog3Controller, m_drawCharacterComponent, m_characterButtonSource, m_spriteButton, m_characterButtonLayoutSpacing)
};

}  // namespace RaccoonDog::RaccoonDog3
}  // namespace MyProject
