#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/Common/ListenSelectChoices.h"

namespace MyProject {

class SpritePath;
class WorkMixPatternSetupData;

// One picture and two spoken choices of one voice each: the child hears both, then taps the answer
// button of the one that fits the picture. The word or sentence that fits shows after the right tap.
// Driven by the work that picks the problem and sets the title; it judges and answers itself.
class SentenceSpriteListenSelectCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    // The two voices in random order. Equal voices make the upper button the right one: the rows keep
    // them apart.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string sentence, std::string spritePath,
                                std::string correctVoiceFileName, std::string incorrectVoiceFileName);
    // voiceFileNames: the two choices in screen order, correctIndex the right one. Ends once the
    // picture and both voices have loaded and the screen is built.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int correctIndex, std::string sentence, SpritePath spritePath,
                                std::vector<std::string> voiceFileNames);
    // The hidden label's colour; its alpha stays as it is.
    void SetNameTextColor(Platform::Color color);

    const ListenSelectChoices& Choices() const { return m_choices; }

    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ListenButton> m_listenButtonSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(SentenceSpriteListenSelectCore1Controller, m_nameText, m_spriteRenderer, m_listenButtonSource, m_answerButtonSource,
                    m_workVoicePlayer, m_layoutSpacing)

private:
    ListenSelectChoices m_choices;
};

}  // namespace MyProject
