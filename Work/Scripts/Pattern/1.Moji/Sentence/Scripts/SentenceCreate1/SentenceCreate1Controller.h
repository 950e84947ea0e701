#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

namespace SentenceCreate::SentenceCreate1 {

// A picture and the two parts of its verb sentence as word cards in random order; the child taps the
// parts in the sentence's order and the sentence builds up under the picture. A card heard first,
// then judged: the next part is right, a part already placed only hops again, the other is one miss.
class SentenceCreate1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Cards() const { return m_cards; }
    const std::vector<Platform::TextMesh*>& SentenceTexts() const { return m_sentenceTexts; }
    // The parts in the sentence's order.
    const std::vector<std::string>& CorrectTexts() const { return m_correctTexts; }
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceTextSource;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_sentenceTextLayoutSpacing = 0;
    float m_textButtonLayoutSpacing = 0;

private:
    struct Word {
        std::string text;
        std::string voiceFileName;
    };
    Platform::Task<> AnswerAsync(ClickableCharacterText* card, std::string text, std::string voiceFileName);
    Platform::Task<> AlignSentenceTextsAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::vector<std::string> m_correctTexts;
    std::vector<Word> m_words;
    std::vector<Platform::TextMesh*> m_sentenceTexts;
    std::vector<ClickableCharacterText*> m_cards;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
    int m_currentIndex = 0;

public:
    PLATFORM_FIELDS(SentenceCreate1Controller, m_spriteRenderer, m_sentenceTextSource, m_textButtonSource, m_sentenceTextLayoutSpacing,
                    m_textButtonLayoutSpacing)
};

}  // namespace SentenceCreate::SentenceCreate1
}  // namespace MyProject
