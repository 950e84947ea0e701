/*
 * Runs the screen on which a hidden number is typed. SetupAsync builds the line, covers the hidden
 * number with a question mark and gives the keypad three callbacks: one judges a number, one shows
 * the digits typed so far, one puts the question mark back. The judging callback leads to
 * AnswerAsync, which stops on a wrong number and otherwise counts up to the question and reports
 * the answer to the scene. Both methods share one Context, which the judging callback keeps alive.
 */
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
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLine1 {

PLATFORM_REGISTER_COMPONENT(NumberLine1Controller, NumberLine1Controller);

// Deriving from HiddenLine lets SetupAsync store the built line in one assignment, with the scene
// kept beside it.
struct NumberLine1Controller::Context : NumberLineLayout::HiddenLine {
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberLine1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Passing true makes the check also refuse rows that could ask for a number the keypad cannot
    // type.
    const WorkNumberLine1Master& row = NumberLineRows::TaskRow(setupData, true);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // The cast assigns only the HiddenLine part, so the scene set above survives.
    static_cast<NumberLineLayout::HiddenLine&>(*context) =
        NumberLineLayout::BuildHiddenLine(NumberLineRows::DrawFirstNumber(row), m_numberTextSource.Get(), m_layoutSpacing);
    context->questionLabel->GetNode()->SetActive(true);
    // From here on the label no longer tells the number, so judging and voice take it from
    // questionNumber.
    context->questionLabel->SetText("?");
    SetColorComponentExtensionMethods::SetColor2(context->questionLabel, CommonSpriteColorType::AQUA);
    NumberLineLayout::BuildMarks(m_numberLineSource.Get(), m_underline.Get(), NumberLineRows::kCount, m_layoutSpacing, m_underlineSizeOffset);

    Platform::TextMesh* question = context->questionLabel;
    m_numberKeypad->SetupAsyncEnd(
        context->questionNumber, [this, context](int number) { return AnswerAsync(context, number); },
        [question](const std::vector<int>& digits) {
            // The digits are joined as text, not added up: 4 and then 7 show as 47.
            std::string typed;
            for (int digit : digits) typed += std::to_string(digit);
            question->SetText(typed);
            // Feedback from an earlier judged number may still be running on this label, so it is
            // stopped before the new digits pop in.
            TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
            TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
        },
        [question] { question->SetText("?"); }, false);

    setupData.SetRowTitle({});
    NumberLineLayout::PlayShownIn(*context);
    co_return;
}

Platform::Task<> NumberLine1Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // A local of the coroutine lives through every wait below, so the block lasts until either
    // return.
    auto block = TapBlocker::Block("NumberLine1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    std::vector<const Platform::Component*> feedback{context->questionLabel};
    // The keypad may have no feedback tween, and a null must not enter the list.
    if (const TweenSpriteCorrect* keypadTween = m_numberKeypad->FeedbackTween()) feedback.push_back(keypadTween);
    const bool isCorrect = co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->questionNumber, feedback);
    // The scene and keypad went into JudgeAsync, so nothing more is reported here for a wrong
    // number.
    if (!isCorrect) co_return;

    SetColorComponentExtensionMethods::MarkAsRed2(context->questionLabel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // CountUpAsync takes both lists by reference and they must outlast it; the context, a by-value
    // parameter, holds them. The count ends one place before the question, whose own number is
    // read next: on a line from 20 with the question at place 7, it covers 25 and 26, then the
    // voice says 27.
    co_await NumberLineLayout::CountUpAsync(context->labels, context->numbers, context->questionIndex);
    VoiceUtils::Play(this, context->questionNumber, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->questionLabel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberLine::NumberLine1
