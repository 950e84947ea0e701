#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceQuestion.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {

// The sentence choice screens of the counter-word and time-word tests. The question comes from the family's
// creator (SentenceChoice::ISource) named by m_setupDataCreator; the template's root carries the level's
// name. Question(), Buttons() and Record<T>() are what the level player and the tests read.
#define SENTENCE_CHOICE_SCREEN_READERS                                                             \
    const std::optional<SentenceChoice::Question>& Question() const { return m_question; }       \
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }         \
    template <class T>                                                                             \
    const T* Record() const {                                                                      \
        return m_question ? m_question->As<T>() : nullptr;                       \
    }

// The picture and its sentence, one part per text with the asked part framed and open: pick the word for it
// from a row of words; the right word fills the gap.
class SentenceGapController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SENTENCE_CHOICE_SCREEN_READERS

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::Ref<Platform::TextMesh>> m_partTexts;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    float m_alignTextLayoutSpacing = 0.5f;
    std::optional<SentenceChoice::Question> m_question;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceGapController, m_spriteRenderer, m_partTexts, m_alignTexts, m_squareSpriteRenderer, m_choiceButtonSource, m_setupDataCreator,
                    m_alignTextLayoutSpacing)
};

// The picture and a column of whole sentences differing in one red part: pick the right one.
class SentenceChoiceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SENTENCE_CHOICE_SCREEN_READERS

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    std::optional<SentenceChoice::Question> m_question;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceChoiceController, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

#undef SENTENCE_CHOICE_SCREEN_READERS

}  // namespace MyProject
