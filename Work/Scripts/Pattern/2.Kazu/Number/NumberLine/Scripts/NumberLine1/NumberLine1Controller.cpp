#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine1/NumberLine1Controller.h"
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLine1 {

PLATFORM_REGISTER_COMPONENT(NumberLine1Controller, NumberLine1Controller);

struct NumberLine1Controller::Context {
    std::vector<int> numbers;
    std::vector<Platform::TextMesh*> labels;
    int questionIndex = 0;
    int questionNumber = 0;
    Platform::TextMesh* questionLabel = nullptr;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberLine1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberLine1Master& row = NumberLineRows::TaskRow(setupData, true);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->numbers = NumberLineRows::Numbers(NumberLineRows::DrawFirstNumber(row));
    const std::vector<int> hidden = NumberLineRows::HiddenIndices();
    context->questionIndex = UsedValuesStatic::Get(hidden);
    context->questionNumber = context->numbers.at(static_cast<size_t>(context->questionIndex));

    context->labels = NumberLineLayout::BuildLabels(m_numberTextSource.Get(), NumberLineRows::kCount, m_layoutSpacing);
    for (size_t i = 0; i < context->labels.size(); ++i) context->labels[i]->SetText(std::to_string(context->numbers[i]));
    for (int i : hidden) context->labels.at(static_cast<size_t>(i))->SetAlpha(0);
    context->questionLabel = context->labels.at(static_cast<size_t>(context->questionIndex));
    context->questionLabel->GetNode()->SetActive(true);
    context->questionLabel->SetText("?");
    SetColorComponentExtensionMethods::SetColor2(context->questionLabel, CommonSpriteColorType::AQUA);
    NumberLineLayout::BuildMarks(m_numberLineSource.Get(), m_underline.Get(), NumberLineRows::kCount, m_layoutSpacing, m_underlineSizeOffset);

    Platform::TextMesh* question = context->questionLabel;
    m_numberKeypad->SetupAsyncEnd(
        context->questionNumber, [this, context](int number) { return AnswerAsync(context, number); },
        [question](const std::vector<int>& digits) {
            std::string typed;
            for (int digit : digits) typed += std::to_string(digit);
            question->SetText(typed);
            TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
            TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
        },
        [question] { question->SetText("?"); }, false);

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<Platform::TextMesh*>{context->labels[0], context->labels[5], context->labels[10]});
    co_return;
}

Platform::Task<> NumberLine1Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberLine1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    std::vector<const Platform::Component*> feedback{context->questionLabel};
    if (const TweenSpriteCorrect* keypadTween = m_numberKeypad->FeedbackTween()) feedback.push_back(keypadTween);
    const bool isCorrect = co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->questionNumber, feedback);
    if (!isCorrect) co_return;

    SetColorComponentExtensionMethods::MarkAsRed2(context->questionLabel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberLineLayout::CountUpAsync(context->labels, context->numbers, context->questionIndex);
    VoiceUtils::Play(this, context->questionNumber, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->questionLabel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberLine::NumberLine1
