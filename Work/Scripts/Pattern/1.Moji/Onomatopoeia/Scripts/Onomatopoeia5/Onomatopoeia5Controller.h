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
class WorkOnomatopoeia1PatternMaster;
class WorkVoicePlayer;

// A picture and two sentences, its own sound word in one and another row's in the other (both words
// in red); the child taps the one that describes the picture. A wrong tap is one miss.
class Onomatopoeia5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    // The right sentence as its button shows it before the answer.
    const std::string& CorrectSentence() const { return m_correctSentence; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.15f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkOnomatopoeia1PatternMaster* m_answer = nullptr;
    const WorkOnomatopoeia1PatternMaster* m_other = nullptr;
    std::string m_correctSentence;
    std::vector<std::string> m_sentences;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(Onomatopoeia5Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject
