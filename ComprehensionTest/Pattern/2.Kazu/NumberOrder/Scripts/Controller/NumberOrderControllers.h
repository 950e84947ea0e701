#pragma once
#include <memory>
#include <optional>
#include <glm/vec2.hpp>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/SetupDataCreator/NumberOrderSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"

namespace MyProject {

// The sequence with a gap, answered on the input its template holds: number buttons (pick the missing number;
// level 1), the write core (write it among the same candidates, the ○ over the gap following the writing; 5_1)
// or the keypad (type it, the digit boxes over the gap; 5_2).
class NumberOrderGapController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberOrder::SetupData1>& Question() const { return m_record; }
    // The label of the hidden number; null before the set-up.
    Platform::TextMesh* HiddenLabel() const { return m_hiddenLabel.Get(); }

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupTappedAsync(ComprehensionTestWorkPatternSetupData setupData);
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupWrittenAsync(ComprehensionTestWorkPatternSetupData setupData);
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupTypedAsync(ComprehensionTestWorkPatternSetupData setupData);
    Platform::Task<> AnswerTappedAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int index);
    Platform::Task<> AnswerTypedAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int number);
    Platform::TextMesh* LayOutWithGap();

    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<Platform::TextMesh> m_arrowTransformSource;
    // The gap's mark on the tapped and typed screens.
    Platform::Ref<Platform::TextMesh> m_questionText;
    // One input of the three.
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<CircleTextController> m_circleTextController;
    Platform::Ref<ResultNumber> m_resultNumber;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<NumberOrder::SetupDataCreator1> m_setupDataCreator;
    glm::vec2 m_numberTextLayoutSpacing{0.0f};
    std::optional<NumberOrder::SetupData1> m_record;
    Platform::Ref<Platform::TextMesh> m_hiddenLabel;

public:
    PLATFORM_FIELDS(NumberOrderGapController, m_numberTextSource, m_arrowTransformSource, m_questionText, m_choiceButtonSource, m_coreController,
                    m_circleTextController, m_resultNumber, m_numberKeypad, m_setupDataCreator, m_numberTextLayoutSpacing)
};

// The sequence with one wrong number, every number a button: tap the wrong one.
class NumberOrderController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberOrder::SetupData2>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::TextMesh> m_arrowTransformSource;
    Platform::Ref<NumberOrder::SetupDataCreator2> m_setupDataCreator;
    glm::vec2 m_numberTextLayoutSpacing{0.0f};
    std::optional<NumberOrder::SetupData2> m_record;

public:
    PLATFORM_FIELDS(NumberOrderController2, m_choiceButtonSource, m_arrowTransformSource, m_setupDataCreator, m_numberTextLayoutSpacing)
};

// Two sequences one above the other, each a button: tap the one in the right order.
class NumberOrderController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberOrder::SetupData4>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int index);

    Platform::Ref<NumberOrder::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<NumberOrder::SetupDataCreator4> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberOrder::SetupData4> m_record;

public:
    PLATFORM_FIELDS(NumberOrderController4, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
