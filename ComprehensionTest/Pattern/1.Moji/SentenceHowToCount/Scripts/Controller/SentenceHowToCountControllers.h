/*
 * Declares the level that shows several pictures with a sentence each and takes a tap as the
 * answer. SetupAsync draws the question, keeps it with its buttons and binds the taps, which then
 * run AnswerAsync on the kept question.
 */
#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupDataCreator/SentenceHowToCountSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Pictures in a row, each with its sentence; only one counts right: pick it.
class SentenceHowToCountController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // The setup data is taken by value so that it lives through the wait for the pictures.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Empty until SetupAsync has drawn a question. It is filled before the pictures load, so a
    // value here does not mean that the screen is ready.
    const std::optional<SentenceHowToCount::SetupData4>& Question() const { return m_record; }
    const std::vector<const Platform::Component*>& Buttons() const { return m_buttons; }

private:
    // The index is the button's place, which is also the place of its row in m_record.
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceHowToCount::SetupDataCreator4> m_setupDataCreator;
    std::optional<SentenceHowToCount::SetupData4> m_record;
    std::vector<const Platform::Component*> m_buttons;

public:
    PLATFORM_FIELDS(SentenceHowToCountController4, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject
