#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture and a short sentence with a circle where a hiragana belongs; the child writes it by hand.
//
// The driver hands over the sentence as shown (with the circle) and the right one, the kana to write
// with its position in the right sentence, the two kana the title names (the right one among them;
// the writing is told apart from them) and the right sentence's voice. The core sets the title and
// its four voices; the handwriting canvas judges, handles wrong writings and, for the right one,
// awaits this core's feedback and then answers the host. The setup task ends once the canvas is ready.
class Sentence2CoreController final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::shared_ptr<Platform::Sprite> patternSprite, std::string correctCharacter,
                                int hideIndex, std::vector<std::string> choiceCharacters, std::string incorrectSentence, std::string correctSentence,
                                std::string voiceFileName);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;

private:
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voices' stop target: the feedback outlives the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_correctCharacter;
    int m_hideIndex = -1;
    std::string m_correctSentence;
    std::string m_voiceFileName;

public:
    PLATFORM_FIELDS(Sentence2CoreController, m_drawCharacterComponent, m_charTweenerScale, m_spriteRenderer, m_sentenceText)
};

}  // namespace MyProject
