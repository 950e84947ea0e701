#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SentenceListenCore::SentenceListenCore1 {

struct ListenChoices;

// The listening screen of the picture works: a listen button, a row of pictures that pop in once the
// child has heard the voice to its end, and the sentence, shown on the right tap. The row's source
// (its "source" parameter) picks the pictures, voices and sentence; the core judges the taps and
// reports to the host. A wrong tap is one miss and plays the tapped picture's voice, if it has one.
class SentenceListenCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr float DEFAULT_SCALE_RATE = 0.75f;

    // The row's task: its source builds the choices, the row's title is set, then the screen.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // List form: choice i shows spritePaths[i] and has voice voiceFileNames[i]; ends once the screen is
    // built. ArgumentOutOfRangeException for a right index outside the pictures or fewer voices than pictures.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> spritePaths, int correctIndex,
                                std::string sentence, bool isBorder, std::vector<std::string> voiceFileNames);
    // Two-picture form: the two pictures with their voices, in random order. InvalidOperationException
    // when both pictures are the same: the child could not tell the right one.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctSpritePath, std::string incorrectSpritePath,
                                std::string sentence, bool isBorder, std::string correctVoiceFileName, std::string incorrectVoiceFileName);
    // The sentence's colour, its current alpha kept.
    void SetSentenceTextColor(const Platform::Color& color);

    // The panels in choice order and the right one's index, for the work player and the tests.
    const std::vector<ButtonEvent*>& Panels() const { return m_panels; }
    int CorrectIndex() const { return m_correctIndex; }

    // The inactive panel copied once per picture: its tap on the root, the picture on the child "Picture".
    Platform::Ref<ButtonEvent> m_panelSource;
    // Under the panel source: shown on every copy when the task asks for borders.
    Platform::Ref<Platform::Node> m_border;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ListenButton> m_listenButton;
    float m_layoutSpacing = 5.0f;
    float m_scaleRate = DEFAULT_SCALE_RATE;

private:
    Platform::Task<> ShowAsync(const WorkMixPatternSetupData& setupData, const ListenChoices& choices);
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
    std::vector<ButtonEvent*> m_panels;
    std::vector<std::string> m_voiceFileNames;
    int m_correctIndex = 0;
    std::string m_correctVoiceFileName;

public:
    PLATFORM_FIELDS(SentenceListenCore1Controller, m_panelSource, m_border, m_sentenceText, m_listenButton, m_layoutSpacing, m_scaleRate)
};

}  // namespace MyProject::SentenceListenCore::SentenceListenCore1
