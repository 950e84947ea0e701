/*
 * Declares the controller that puts a comparison question on screen and takes the answer. The
 * creator supplies the record, SetupAsync keeps it and builds the buttons from it, and taps arrive
 * in AnswerAsync.
 */
#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/SetupDataCreator/CompareSelectSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Three pictures under a question that compares them: tap the one it asks for.
class CompareSelectController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<CompareSelect::SetupData1>& Question() const { return m_record; }

private:
    // Takes its own share of the question, which therefore lasts as long as the answer is being
    // played and reported.
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    // Cloned once for each picture; SetupAsync throws if it is not set.
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<CompareSelect::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    // Filled at the start of SetupAsync, before the sprites load, so a value here does not mean
    // that the pictures are already visible.
    std::optional<CompareSelect::SetupData1> m_record;

public:
    PLATFORM_FIELDS(CompareSelectController1, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
