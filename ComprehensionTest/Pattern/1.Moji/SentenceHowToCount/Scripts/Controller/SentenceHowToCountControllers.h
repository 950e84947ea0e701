#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupDataCreator/SentenceHowToCountSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {

// The picture and its sentence with the counted word's slot framed; pick the counted word for the slot.
class SentenceHowToCountController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<SentenceHowToCount::SetupData1>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_subjectText;
    Platform::Ref<Platform::TextMesh> m_howToCountText;
    Platform::Ref<Platform::TextMesh> m_verbText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceHowToCount::SetupDataCreator1> m_setupDataCreator;
    float m_alignTextLayoutSpacing = 0.375f;
    std::optional<SentenceHowToCount::SetupData1> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceHowToCountController1, m_spriteRenderer, m_subjectText, m_howToCountText, m_verbText, m_alignTexts, m_squareSpriteRenderer,
                    m_choiceButtonSource, m_setupDataCreator, m_alignTextLayoutSpacing)
};

// The picture and a column of whole sentences, one per counter; pick the sentence that counts right.
class SentenceHowToCountController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SentenceHowToCount::SetupData1>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceHowToCount::SetupDataCreator1> m_setupDataCreator;
    std::optional<SentenceHowToCount::SetupData1> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceHowToCountController2, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

// Pictures in a row, each with its sentence; only one counts right: pick it.
class SentenceHowToCountController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SentenceHowToCount::SetupData4>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceHowToCount::SetupDataCreator4> m_setupDataCreator;
    std::optional<SentenceHowToCount::SetupData4> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceHowToCountController4, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject
