#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

// A picture and two sentence buttons, one that tells of the picture and one that differs from it in
// the red words; the child taps the one that fits. The row's "source" makes the two sentences from the
// drawn pattern row; "common_font_size" gives both buttons the smaller of their fitted sizes;
// "tap_keeps_title_voice" lets a title still speaking go on when a sentence is tapped. A wrong tap is
// one miss and the task stays open.
class CorrectSentenceCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    // The right sentence as its button shows it before the answer.
    const std::string& CorrectSentence() const { return m_correctSentence; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    // Between the centres of the two buttons, top to bottom.
    float m_textButtonLayoutSpacing = 1.75f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    bool m_tapStopsVoices = true;
    std::string m_voiceFileName;
    std::string m_correctSentence;
    std::vector<std::string> m_sentences;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(CorrectSentenceCoreController, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject
