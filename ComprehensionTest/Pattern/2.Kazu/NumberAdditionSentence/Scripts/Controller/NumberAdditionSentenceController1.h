#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/SetupDataCreator/NumberAdditionSentenceSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberAdditionSentenceTest {

// The story under its thing's picture, the buttons stacked from the bottom; the level row says what they
// show. The title is the level row's (one per operation and kind of button).
class NumberAdditionSentenceController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<SetupData1>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SetupDataCreator1> m_setupDataCreator;
    std::optional<SetupData1> m_record;

public:
    PLATFORM_FIELDS(NumberAdditionSentenceController1, m_spriteRenderer, m_sentenceText, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject::NumberAdditionSentenceTest
