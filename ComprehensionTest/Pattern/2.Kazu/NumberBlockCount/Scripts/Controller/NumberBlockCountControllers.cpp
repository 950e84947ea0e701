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
PLATFORM_REGISTER_COMPONENT(NumberBlockCountPileController, NumberBlockCountPileController);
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

// The piles' answer: the mark and the hop or shake of every block of the tapped pile, then its count read aloud.
Platform::Task<> AnswerOnPileAsync(const Platform::Component* controller, QuestionPtr question, int index, std::string voice) {
    auto block = TapBlocker::Block("NumberBlockCount.AnswerOnPile");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* pile = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(pile, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(pile, isCorrect);
    co_await ReadAndReportAsync(controller, question, isCorrect, index, std::move(voice));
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

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberBlockCountPileController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData1 question = CreatorOf(m_setupDataCreator, "NumberBlockCountPileController").Create(setupData);
    m_question = question;
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberBlockCountPileController has no pile template");
    const WorkRow& row = setupData.Row();
    const bool labelled = row.Bool("pair_labels");
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    std::vector<BlockCount1::Blocks*> piles = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(question.m_choicePatternMasters.size()), m_layoutSpacing);
    std::vector<std::string> labels;
    for (size_t i = 0; i < piles.size(); ++i) {
        piles[i]->Setup(*question.m_choicePatternMasters[i]);
        flow->buttons.push_back(piles[i]);
        if (!labelled) continue;
        const Stage* pair = question.m_pairPatternMasters.at(i);
        if (!pair) throw Platform::InvalidOperationException("NumberBlockCountPileController: no pile one block from " + std::to_string(question.m_choicePatternMasters[i]->BlockCount()));
        labels.push_back(std::to_string(pair->BlockCount()));
    }
    if (labelled) SetTextComponentExtensionMethods::SetText2(flow->buttons, labels);
    // A strong face turns its label white or dark; a light one keeps the pile plain.
    if (row.Is("faces", "strong"))
        NumberButtonExtensionMethods::SetColorAtRandom(flow->buttons);
    else
        SetColorComponentExtensionMethods::SetMostLightColorAtRandom(flow->buttons);
    ChoiceQuestionFlow::BindAnswers(this, flow, [](NumberBlockCountPileController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    const BlockCount1::Stage& asked = *question.m_correctPatternMaster;
    // "{word}", where the title has it, is the asked count.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*flow->scene, std::to_string(asked.BlockCount()), asked.VoiceFileName());
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choicePatternMasters);
}

Platform::Task<> NumberBlockCountPileController::AnswerAsync(QuestionPtr question, int index) {
    // The pile's own count, not its label.
    const std::string voice = m_question->m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName();
    co_await AnswerOnPileAsync(this, std::move(question), index, voice);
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
