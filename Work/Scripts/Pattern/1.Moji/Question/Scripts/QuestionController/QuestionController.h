#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/Common/QuestionScreen.h"

namespace MyProject {

class IWorkMixScene;
class IWorkVoicePlayer;
class WorkVoicePlayer;

// A picture with a short text to read and a question on it; the child taps the right answer among the
// word buttons. The row's "question" says how the question comes: shown, as a text that is read aloud on
// a tap, with the buttons in at once; or heard, only through the listen button, the buttons coming in
// once it has played. A wrong tap is one miss.
class QuestionController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    const std::vector<std::string>& Choices() const { return m_choices; }

    std::vector<Platform::Ref<Platform::Node>> m_panels;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<ButtonEvent>> m_sentenceButtons;
    std::vector<Platform::Ref<Platform::TextMesh>> m_sentenceTexts;
    // The shown question.
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<ButtonEvent> m_questionButton;
    // The heard question, and the player of its screen, which stops no title voice.
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // Both from the work row when not handed in.
    std::shared_ptr<const QuestionScreen::Table> m_masterTable;
    std::shared_ptr<const QuestionScreen::PatternTable> m_patternMasterTable;
    float m_textButtonLayoutSpacing = 4.0f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* textButton);

    IWorkMixScene* m_scene = nullptr;
    // The shown question's player, made per task: stopping it stops the title voice too.
    std::shared_ptr<WorkVoicePlayer> m_taskVoicePlayer;
    IWorkVoicePlayer* m_voicePlayer = nullptr;
    std::string m_correct;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_textButtons;

public:
    PLATFORM_FIELDS(QuestionController, m_panels, m_spriteRenderers, m_sentenceButtons, m_sentenceTexts, m_questionText, m_questionButton, m_listenButton,
                    m_textButtonSource, m_workVoicePlayer, m_textButtonLayoutSpacing)
};

}  // namespace MyProject
