#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/Controller/NumberBlockCountControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberBlockCountController1, NumberBlockCountController1);
PLATFORM_REGISTER_COMPONENT(NumberBlockCountController5, NumberBlockCountController5);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using NumberBlockCount::SetupData1;
using NumberBlockCount::Stage;

template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// The tapped pile says its own count, right or wrong, before the wait and the report.
Platform::Task<> ReadAndReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index, std::string voice) {
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(controller));
    if (question->workVoicePlayer && !voice.empty()) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, voice, true);
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(controller, question, isCorrect, index);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberBlockCountController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData1 question = CreatorOf(m_setupDataCreator, "NumberBlockCountController1").Create(setupData);
    m_question = question;
    if (!m_choiceButtonSource || !m_blocks) throw Platform::NullReferenceException("NumberBlockCountController1 has no pile or number button template");
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(question.m_choicePatternMasters.size()));
    // The first choice stands on top.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) flow->buttons.push_back(*it);
    m_blocks->Setup(*question.m_correctPatternMaster);
    std::vector<std::string> counts;
    for (const auto* stage : question.m_choicePatternMasters) counts.push_back(std::to_string(stage->BlockCount()));
    SetTextComponentExtensionMethods::SetText2(flow->buttons, counts);
    ChoiceQuestionFlow::BindAnswers(this, flow, [](NumberBlockCountController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(flow->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*flow->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choicePatternMasters);
}

Platform::Task<> NumberBlockCountController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberBlockCountController1.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    if (const auto* pile = m_blocks.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pile, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    co_await ReadAndReportAsync(this, question, isCorrect, index, m_question->m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName());
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberBlockCountController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const NumberBlockCount::SetupData5 question = CreatorOf(m_setupDataCreator, "NumberBlockCountController5").Create(setupData);
    m_question = question;
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core || !m_blocks) throw Platform::NullReferenceException("NumberBlockCountController5 has no write core or pile");
    std::vector<std::string> numbers;
    for (const int n : question.m_choiceNumbers) numbers.push_back(std::to_string(n));
    m_blocks->Setup(*question.m_stage);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*setupData.WorkScene(), {}, {});
    co_return co_await core->SetupAsync(std::move(setupData), question, question.m_correctIndex, std::to_string(question.m_correctNumber), numbers, false);
}

}  // namespace MyProject
