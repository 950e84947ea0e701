#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Controller/NumberOrderControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderSequence.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberOrderController1, NumberOrderController1);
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
    if (question->workVoicePlayer) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, VoiceUtils::GetVoiceFileName(number), true);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberOrder::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource || !m_questionText) throw Platform::NullReferenceException("NumberOrderController1 lacks its choice button or gap mark");
    const int hiddenPosition = NumberOrder::PositionOf(*record.m_patternMaster, record.m_correctNumber);
    const std::vector<int>& numbers = record.m_patternMaster->Numbers();
    auto sequence = NumberOrder::LayOutSequence(m_numberTextSource.Get(), m_arrowTransformSource.Get(), static_cast<int>(numbers.size()), m_numberTextLayoutSpacing);
    NumberOrder::ShowNumbers(sequence.labels, numbers);
    if (hiddenPosition < 0) throw Platform::InvalidOperationException("NumberOrderController1: the hidden number is not in the sequence");
    Platform::TextMesh* hidden = sequence.labels.at(static_cast<size_t>(hiddenPosition));
    m_hiddenLabel = Platform::Ref<Platform::TextMesh>(hidden);
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::CloneHorizontal(m_choiceButtonSource.Get(), record.m_choiceNumbers);
    for (auto* button : buttons) question->buttons.push_back(button);
    m_questionText->GetNode()->SetLocalPosition(hidden->GetNode()->LocalPosition());
    Sorvel::ComponentExtensionMethods::SetLocalScale0(hidden);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choiceNumbers));
    BindAnswers(this, question, [](NumberOrderController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    m_title.Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberOrderController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberOrderController1.Answer");
    Platform::Ref<NumberOrderController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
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
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberOrder::SetupData2 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    auto sequence = NumberOrder::LayOutSequence(m_choiceButtonSource.Get(), m_arrowTransformSource.Get(), static_cast<int>(record.m_choiceNumbers.size()),
                                                m_numberTextLayoutSpacing);
    for (auto* button : sequence.labels) question->buttons.push_back(button);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choiceNumbers));
    BindAnswers(this, question, [](NumberOrderController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    m_title.Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberOrderController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberOrderController2.Answer");
    Platform::Ref<NumberOrderController2> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberOrderController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberOrder::SetupData4 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberOrderController4 lacks its sequence button");
    const std::vector<NumberOrder::ChoiceButton*> buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(record.m_numbersArray.size()), 1,
                                                                                       m_layoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Setup(record.m_numbersArray[i]);
        question->buttons.push_back(buttons[i]);
    }
    // The face takes the colour and the numbers turn white or black on it, so dark ink never sits on a dark face.
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, [](NumberOrderController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    m_title.Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_numbersArray);
}

Platform::Task<> NumberOrderController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberOrderController4.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
