#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupDataCreator/SentenceTimeSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {

// The picture and its sentence with one part framed and open (the verb, or the time word when the row's
// ask_time): pick the word for it. Its templates are the verb and the time-word gap levels.
class SentenceTimeGapController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<SentenceTime::SetupData1>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);
    Platform::TextMesh* AskedText() const { return (m_askTime ? m_timeText : m_verbText).Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_timeText;
    Platform::Ref<Platform::TextMesh> m_subjectText;
    Platform::Ref<Platform::TextMesh> m_targetText;
    Platform::Ref<Platform::TextMesh> m_verbText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceTime::SetupDataCreator1> m_setupDataCreator;
    float m_alignTextLayoutSpacing = 0.5f;
    bool m_askTime = false;  // the row's ask_time, read at the set-up
    std::optional<SentenceTime::SetupData1> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceTimeGapController, m_spriteRenderer, m_timeText, m_subjectText, m_targetText, m_verbText, m_alignTexts, m_squareSpriteRenderer,
                    m_choiceButtonSource, m_setupDataCreator, m_alignTextLayoutSpacing)
};

// The picture and two whole sentences differing in one red part (the verb, or the time word when the row's
// ask_time): pick the right one. Its templates are the verb and the time-word sentence levels.
class SentenceTimeSentenceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SentenceTime::SetupData1>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceTime::SetupDataCreator1> m_setupDataCreator;
    std::optional<SentenceTime::SetupData1> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceTimeSentenceController, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject
