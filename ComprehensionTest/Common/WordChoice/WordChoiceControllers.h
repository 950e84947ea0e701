#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceQuestion.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The word choice screens of the onomatopoeia and verb word tests. The question comes from the family's
// creator (WordChoice::ISource) named by m_setupDataCreator; the template's root carries the level's name.
// Question(), Buttons() and Record<T>() are what the level player and the tests read.
#define WORD_CHOICE_SCREEN(Name)                                                                                   \
public:                                                                                                            \
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override; \
    const std::optional<WordChoice::Question>& Question() const { return m_question; }                           \
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }                         \
    template <class T>                                                                                             \
    const T* Record() const {                                                                                      \
        return m_question ? m_question->As<T>() : nullptr;                                       \
    }                                                                                                              \
                                                                                                                   \
private:                                                                                                           \
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);                            \
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;                                                     \
    Platform::Ref<Platform::Component> m_setupDataCreator;                                                         \
    std::optional<WordChoice::Question> m_question;                                                                \
    std::vector<const Platform::Component*> m_buttons;

// One picture and a column of words: tap the picture's word; its characters hop over its voice when right.
class WordForPictureController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
    WORD_CHOICE_SCREEN(WordForPictureController)
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

public:
    PLATFORM_FIELDS(WordForPictureController, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

// The word in the title and a row of pictures: tap its picture; the tapped picture's word is read.
class PictureForWordController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
    WORD_CHOICE_SCREEN(PictureForWordController)
    float m_layoutSpacing = 8.5f;

public:
    PLATFORM_FIELDS(PictureForWordController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// Pictures in a row, each with a word: tap the one whose word is its own; its word hops over its voice.
class CaptionedPictureController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
    WORD_CHOICE_SCREEN(CaptionedPictureController)
    float m_layoutSpacing = 8.5f;

public:
    PLATFORM_FIELDS(CaptionedPictureController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

#undef WORD_CHOICE_SCREEN

}  // namespace MyProject
