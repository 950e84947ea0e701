#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture and a short sentence with one wrong character; the child taps that character.
//
// The driver hands over the sentence as shown (with at least one space), the position and the right
// form of the wrong character, the picture and the right sentence's voice. The core owns the title
// and its voice, the judging (only that position is right), one miss per wrong tap, and calls the
// host's Answer() itself. Ready when the call returns.
class Sentence1CoreController final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float LAYOUT_SPACING = 1.28f;

    void Setup(const WorkMixPatternSetupData& setupData, std::shared_ptr<Platform::Sprite> patternSprite, int correctIndex, std::string correctCharacter,
               const std::string& incorrectSentence, std::string voiceFileName);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_characters;
    std::vector<ClickableCharacterText*> m_characterButtons;
    int m_correctIndex = -1;
    std::string m_correctCharacter;
    std::string m_voiceFileName;

public:
    PLATFORM_FIELDS(Sentence1CoreController, m_spriteRenderer, m_characterButtonSource)
};

}  // namespace MyProject
