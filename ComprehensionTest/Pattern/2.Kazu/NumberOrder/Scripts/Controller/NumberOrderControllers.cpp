/*
 * Runs the number-sequence questions: tapping one number of a sequence, tapping one of several
 * whole sequences, or filling a hidden number by tapping, writing or typing. Setup takes a record
 * from the creator, keeps it in m_record, builds the screen from it and returns the result data
 * made from the same record. A tapped or typed answer is judged against that record or the
 * question made from it, plays its sound and effects, and is then reported. Setup must therefore
 * run before an answer. Where choices are tapped, the button order equals the choice order, so one
 * index serves both.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Controller/NumberOrderControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderSequence.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberOrderGapController, NumberOrderGapController);
PLATFORM_REGISTER_COMPONENT(NumberOrderController2, NumberOrderController2);
PLATFORM_REGISTER_COMPONENT(NumberOrderController4, NumberOrderController4);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;

std::vector<std::string> Texts(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (const int n : numbers) out.push_back(std::to_string(n));
    return out;
}

// The tapped number says itself before the answer is reported.
Platform::Task<> SayNumberAsync(const QuestionPtr& question, int number) {
    // Without a voice player the task ends at once and the answer goes on to its report.
    if (question->workVoicePlayer) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, VoiceUtils::GetVoiceFileName(number), true);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    // The copy feeds the question and the result; m_record stays behind for AnswerAsync, which
    // needs the choice numbers after this coroutine has ended.
    const NumberOrder::SetupData2 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    auto sequence = NumberOrder::LayOutSequence(m_choiceButtonSource.Get(), m_arrowTransformSource.Get(), static_cast<int>(record.m_choiceNumbers.size()),
                                                m_numberTextLayoutSpacing);
    // The labels themselves are the buttons. They are added in sequence order, so button i shows
    // m_choiceNumbers[i] and its index can be compared with m_correctIndex.
    for (auto* button : sequence.labels) question->buttons.push_back(button);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choiceNumbers));
    BindAnswers(this, question, [](NumberOrderController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberOrderController2::AnswerAsync(QuestionPtr question, int index) {
    // A local of the coroutine, so the block lasts through the voice and the report, until the
    // coroutine ends.
    auto block = TapBlocker::Block("NumberOrderController2.Answer");
    // The controller can be destroyed while the voice plays; this reference then tests false,
    // which a plain this could not show.
    Platform::Ref<NumberOrderController2> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The tapped number is read from m_record before the wait starts, so no member is touched
    // between here and the check of self.
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberOrder::SetupData4 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberOrderController4 lacks its sequence button");
    // One column, so the sequences stand one above another; clone i belongs to m_numbersArray[i].
    const std::vector<NumberOrder::ChoiceButton*> buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(record.m_numbersArray.size()), 1,
                                                                                       m_layoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Setup creates the number texts inside the button, so it has to run before
        // SetColorAtRandom, which recolours them to suit the face.
        buttons[i]->Setup(record.m_numbersArray[i]);
        question->buttons.push_back(buttons[i]);
    }
    // The face takes the colour and the numbers turn white or black on it, so dark ink never sits on a dark face.
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, [](NumberOrderController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_numbersArray);
}

Platform::Task<> NumberOrderController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberOrderController4.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The only wait is the last step, so nothing here reads the controller afterwards and no
    // reference like the one in NumberOrderController2 is needed.
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- the sequence with a gap: tapped, written or typed ----------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderGapController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Stored before the branch, as all three ways of input read m_record.
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    // Counts which of the three inputs are set. Buttons alone give 1 and go on; buttons with a
    // keypad give 2 and none gives 0, and both are refused, so the tests below could stand in any
    // order.
    const int inputs = (m_choiceButtonSource ? 1 : 0) + (m_coreController ? 1 : 0) + (m_numberKeypad ? 1 : 0);
    if (inputs != 1) throw Platform::InvalidOperationException("NumberOrderGapController needs exactly one input: number buttons, a write core or a keypad");
    if (m_coreController) co_return co_await SetupWrittenAsync(std::move(setupData));
    if (m_numberKeypad) co_return co_await SetupTypedAsync(std::move(setupData));
    co_return co_await SetupTappedAsync(std::move(setupData));
}

// The sequence laid out with every number shown; the label of the hidden number, kept.
Platform::TextMesh* NumberOrderGapController::LayOutWithGap() {
    const NumberOrder::SetupData1& record = *m_record;
    // A place in the whole sequence, not in the choices: with 3, 4, 5, 6, 7 and 5 hidden it is 2,
    // so the third label becomes the gap. A negative place means the number is missing.
    const int hiddenPosition = NumberOrder::PositionOf(*record.m_patternMaster, record.m_correctNumber);
    if (hiddenPosition < 0) throw Platform::InvalidOperationException("NumberOrderGapController: the hidden number is not in the sequence");
    const std::vector<int>& numbers = record.m_patternMaster->Numbers();
    auto sequence = NumberOrder::LayOutSequence(m_numberTextSource.Get(), m_arrowTransformSource.Get(), static_cast<int>(numbers.size()), m_numberTextLayoutSpacing);
    NumberOrder::ShowNumbers(sequence.labels, numbers);
    Platform::TextMesh* hidden = sequence.labels.at(static_cast<size_t>(hiddenPosition));
    // Kept for AnswerTappedAsync, which brings the label back on a right answer.
    m_hiddenLabel = Platform::Ref<Platform::TextMesh>(hidden);
    return hidden;
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderGapController::SetupTappedAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const NumberOrder::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_questionText) throw Platform::NullReferenceException("NumberOrderGapController lacks its gap mark");
    Platform::TextMesh* hidden = LayOutWithGap();
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::CloneHorizontal(m_choiceButtonSource.Get(), record.m_choiceNumbers);
    for (auto* button : buttons) question->buttons.push_back(button);
    // Local positions are relative to the parent, so the mark lands on the gap only if its parent
    // lies where the label's parent does.
    m_questionText->GetNode()->SetLocalPosition(hidden->GetNode()->LocalPosition());
    // Shrunk to nothing instead of switched off: the node stays active, and the right answer lets
    // it grow back with PlayScaleOneShot0To1.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(hidden);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choiceNumbers));
    BindAnswers(this, question, [](NumberOrderGapController* c, QuestionPtr q, int index) { return c->AnswerTappedAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberOrderGapController::AnswerTappedAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberOrderGapController.Tapped");
    Platform::Ref<NumberOrderGapController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A right answer swaps the mark for the hidden label, which grows in and turns red. A wrong
    // one leaves the label hidden and plays its effect on the mark.
    if (isCorrect) {
        m_questionText->GetNode()->SetActive(false);
        Platform::TextMesh* hidden = m_hiddenLabel.Get();
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(hidden);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(hidden);
        SetColorComponentExtensionMethods::MarkAsRed2(hidden);
    } else {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_questionText.Get());
    }
    const int tapped = m_record->m_choiceNumbers.at(static_cast<size_t>(index));
    co_await SayNumberAsync(question, tapped);
    // After the voice the controller may be gone, and ReportAsync is given this.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// The write core does the asking: it gets the right number as text and the candidates, and no
// answer method of this class is bound here.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderGapController::SetupWrittenAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const NumberOrder::SetupData1 record = *m_record;
    WriteFillControllerCore1* core = m_coreController.Get();
    CircleTextController* circle = m_circleTextController.Get();
    if (!circle) throw Platform::NullReferenceException("NumberOrderGapController lacks the circle of its write core");
    Platform::TextMesh* hidden = LayOutWithGap();
    // The hidden label follows the writing: hidden until a number is decided.
    circle->Setup(hidden);
    std::vector<std::string> candidates = Texts(record.m_choiceNumbers);
    // Has to come before the return below, which moves setupData and candidates away.
    WriteFillControllerCore1::SetDefaultTitleText(setupData, candidates);
    co_return co_await core->SetupAsync(std::move(setupData), record, record.m_correctIndex, std::to_string(record.m_correctNumber), std::move(candidates), false);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderGapController::SetupTypedAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const NumberOrder::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    ResultNumber* display = m_resultNumber.Get();
    NumberKeypad* keypad = m_numberKeypad.Get();
    if (!m_questionText || !display) throw Platform::NullReferenceException("NumberOrderGapController lacks the gap mark or the digit boxes of its keypad");
    Platform::TextMesh* hidden = LayOutWithGap();
    // Read once the labels are laid out; it places both the mark and the digit boxes.
    const glm::vec3 gap = hidden->GetNode()->LocalPosition();
    m_questionText->GetNode()->SetLocalPosition(gap);
    Sorvel::ComponentExtensionMethods::SetLocalScale0(hidden);
    // The digit boxes sit on a canvas of their own: the node beside the labels moves.
    Platform::Node* boxes = display->GetNode();
    while (boxes->Parent() && boxes->Parent() != hidden->GetNode()->Parent()) boxes = boxes->Parent();
    // Only x and y come from the gap; the node keeps its own z. If the boxes sit in a canvas
    // beside the labels, the climb above stops at that canvas, so the boxes move with it as one.
    boxes->SetLocalPosition({gap.x, gap.y, boxes->LocalPosition().z});
    display->Setup(record.m_correctNumber);
    // In a preview the keypad gets no callback, so typing there does not lead to AnswerTypedAsync.
    if (!question->scene->IsPreview()) {
        Platform::Ref<NumberOrderGapController> self(this);
        // The callback holds a reference that can test false and its own copy of the question
        // pointer, so an entry after the controller is gone does nothing.
        keypad->Setup(
            record.m_correctNumber,
            [self, question](int number) {
                if (self) self->AnswerTypedAsync(question, number).Forget();
            },
            {}, {}, true);
    }
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    // The keypad stores the entered number minus one.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctNumber - 1, record.m_choiceNumbers);
}

Platform::Task<> NumberOrderGapController::AnswerTypedAsync(QuestionPtr question, int number) {
    auto block = TapBlocker::Block("NumberOrderGapController.Typed");
    // The number itself is compared, not a place among the choices, since a typed number need not
    // be one of them.
    const bool isCorrect = number == m_record->m_correctNumber;
    PlayAnswerSe(question, isCorrect);
    if (ResultNumber* display = m_resultNumber.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(display, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2AllIf(display, isCorrect);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_numberKeypad.Get(), isCorrect);
    // No choice button was tapped, so the icon is played on the controller itself.
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    // Moved to the scale of the correct index stored in setup: with 8 as the right number, setup
    // kept 7 and a typed 8 is reported as 7.
    co_await ReportAsync(this, question, isCorrect, number - 1);
}

}  // namespace MyProject
