#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/Common/SentenceQuestionProblem.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
}  // namespace MyProject

namespace MyProject::SentenceQuestion::SentenceQuestion1 {

// A picture, its sentence in three lines and a question about one element of it; the child taps the
// answer among three word buttons (two when two of the other words are the answer's own). A right
// answer shows the asked word red in the sentence.
class SentenceQuestion1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Problem& CurrentProblem() const { return m_problem; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }

    // The sentence of the problem, the element at highlight (0 time, 1 subject, 2 and 3 the targets)
    // red without its particle; any other value highlights nothing.
    static std::string SentenceText(const Problem& problem, int highlight);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 4.0f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    Problem m_problem;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceQuestion1Controller, m_spriteRenderer, m_sentenceText, m_questionText, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::SentenceQuestion::SentenceQuestion1
