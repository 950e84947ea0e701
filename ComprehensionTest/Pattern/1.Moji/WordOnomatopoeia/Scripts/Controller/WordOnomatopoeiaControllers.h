/*
 * Puts a sound word and its pictures on screen as a choice question, in three variants that differ
 * in what is given and what is picked. Each component takes its set-up through SetupAsync, holds a
 * SetupDataCreator1 and keeps one SetupData1, which Question() exposes. AnswerAsync receives a
 * question together with an index. The record type is the same in the three, so a change to
 * SetupData1 reaches them all.
 */
#pragma once
#include <memory>
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/SetupDataCreator/WordOnomatopoeiaSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The picture; pick its word from a column of word buttons.
class WordOnomatopoeiaController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // The set-up data comes by value, so a coroutine body has its own copy across its suspension
    // points and does not depend on the caller's.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<WordOnomatopoeia::SetupData1>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordOnomatopoeia::SetupDataCreator1> m_setupDataCreator;
    // Optional because SetupData1 has no default constructor: it needs a right index and choices,
    // which do not exist before a question is drawn. The row pointers inside do not own their
    // rows.
    std::optional<WordOnomatopoeia::SetupData1> m_record;

public:
    // The record is left out of the list, since it belongs to one question and not to the
    // configured component.
    PLATFORM_FIELDS(WordOnomatopoeiaController1, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

// The word spoken and shown in the title; pick its picture from a row of picture buttons.
class WordOnomatopoeiaController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Hands out the member itself, not a copy: a kept reference sees later changes and must not
    // outlive the component. Check it for a value before reading.
    const std::optional<WordOnomatopoeia::SetupData1>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordOnomatopoeia::SetupDataCreator1> m_setupDataCreator;
    // A starting value that the field list below exposes under this name; renaming the member
    // means changing that list too.
    float m_layoutSpacing = 8.5f;
    std::optional<WordOnomatopoeia::SetupData1> m_record;

public:
    PLATFORM_FIELDS(WordOnomatopoeiaController2, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// Pictures that each carry a word, one the picture's own: pick the picture whose word is right.
class WordOnomatopoeiaController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<WordOnomatopoeia::SetupData1>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordOnomatopoeia::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    // Here the pair rows of the record matter as well: they give the word carried by each picture,
    // in the order of the choices.
    std::optional<WordOnomatopoeia::SetupData1> m_record;

public:
    PLATFORM_FIELDS(WordOnomatopoeiaController4, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
