/*
 * Declares the picture-choice component: the references and spacings it is configured with, one
 * setup entry point, read-only views of the round and the private round state. Until SetupAsync
 * has filled that state the views are empty or null. Masters and buttons are held as raw pointers,
 * which do not keep them alive.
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
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

namespace RaccoonDog1 {

// A picture's name with the title's kana slipped in once per character; the child taps, among
// several pictures, the one whose name comes out when that kana is taken away. A wrong tap is one miss.
class RaccoonDog1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::string& IncorrectCharacter() const { return m_incorrectCharacter; }
    const CommonSpriteMaster* Picture() const { return m_picture; }
    const std::vector<const CommonSpriteMaster*>& Choices() const { return m_choices; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    // Used for the full row and again by the closing, so both are laid out from the same spacing.
    float m_characterButtonLayoutSpacing = 2.25f;
    float m_spriteButtonLayoutSpacing = 2.25f;

private:
    // The index counts in m_choices, whose order the picture buttons follow.
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Also an element of m_choices after setup; a tap is right when it leads to this same address.
    const CommonSpriteMaster* m_picture = nullptr;
    std::string m_incorrectCharacter;
    // The name with the kana already mixed in, one entry per character button, so it is not the
    // plain name.
    std::vector<std::string> m_characters;
    std::vector<const CommonSpriteMaster*> m_choices;
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(RaccoonDog1Controller, m_characterButtonSource, m_spriteButtonSource, m_characterButtonLayoutSpacing, m_spriteButtonLayoutSpacing)
};

}  // namespace RaccoonDog1
}  // namespace MyProject
