/*
 * Declares the component for tapping out several extra kana, with its configured references, setup
 * entry point, read-only views and round state. SetupAsync writes the state and each later tap
 * reads it; the set of open finds is the part that changes between taps. The picture button is a
 * single configured object, while the character buttons are cloned from a source for each setup.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

namespace RaccoonDog2 {

// One picture and its name with other kana slipped in once each; the child taps every slipped-in
// kana. A kana of the name is one miss; the last slipped-in one found answers.
class RaccoonDog2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::vector<std::string>& IncorrectCharacters() const { return m_incorrectCharacters; }
    const CommonSpriteMaster* Picture() const { return m_picture; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<SpriteButton> m_spriteButton;
    float m_characterButtonLayoutSpacing = 2.25f;

private:
    // The index is a place in the mixed name, the same one that m_characters and
    // m_characterButtons use.
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    // The kana themselves, from the row or drawn at random; a tap is judged against this list.
    std::vector<std::string> m_incorrectCharacters;
    // Places of the extra kana in m_characters, in the order of m_incorrectCharacters. It stays
    // whole through the round, so the closing can still tell which buttons to remove.
    std::vector<int> m_incorrectIndexes;
    // Starts from a placeholder and is replaced in SetupAsync once the kana have been placed.
    // AnswerAsync takes one place out per find.
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<std::string> m_characters;
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(RaccoonDog2Controller, m_characterButtonSource, m_spriteButton, m_characterButtonLayoutSpacing)
};

}  // namespace RaccoonDog2
}  // namespace MyProject
