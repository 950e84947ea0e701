/*
 * Asks for the number that lies a given amount past another one, with a number line as the aid and
 * a keypad for the answer. The one-argument setup checks the row, draws a problem, works out where
 * the line starts and checks again before the other overload touches the screen. That overload
 * sets up the line, result box and keypad and registers AnswerAsync. Only an accepted answer gives
 * the line its total and plays the hops, after which the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit43 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit43Controller, NumberAddition2Digit43Controller);

namespace {
constexpr float kHopInterval = 0.375f;
}  // namespace

// Kept alive by the keypad callback. correctNumber is the sum of the two addends and is what the
// keypad is judged against; totalNumber is the record's own total and is what the line hops to, so
// the two have to agree.
struct NumberAddition2Digit43Controller::Context {
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
};

Platform::Task<> NumberAddition2Digit43Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int step = NumberAdditionStep::Of(row);
    const int marks = m_numberLine->Count();
    // Needs only the row's settings and the line's mark count, so it comes before a problem is
    // drawn. The second check below needs the drawn numbers and the start as well.
    NumberAdditionLineStart::CheckTask(setupData, true, step, marks);
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const int start = NumberAdditionLineStart::Of(row, problem, true);
    NumberAdditionLineStart::Check(setupData, problem, start, step, marks);
    co_await SetupAsync(setupData, problem, start, step);
}

Platform::Task<> NumberAddition2Digit43Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                              const WorkNumberAddition1PatternMaster& patternMaster, int startNumber, int step) {
    // Thrown before any text or line is changed. A start equal to the left number is allowed: with
    // a left number of 23, starts of 20 and 23 pass and 24 throws. The right end of the line is
    // not checked here, so direct callers must make sure that the total fits.
    if (startNumber > patternMaster.LeftNumber())
        throw Platform::ArgumentOutOfRangeException("startNumber " + std::to_string(startNumber) + " is past the left number");
    auto context = std::make_shared<Context>();
    context->correctNumber = patternMaster.LeftNumber() + patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), patternMaster.RightNumber());
    // Start and step fix what the marks stand for, so they are set before the left number is
    // placed on the line. With start 20 and step 10 the marks read 20, 30, 40 and so on.
    m_numberLine->SetStartNumber(startNumber, step);
    m_numberLine->SetLeftNumber(patternMaster.LeftNumber(), CommonSpriteColorType::BLACK);
    m_resultNumber->Setup(context->correctNumber);
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    const int left = patternMaster.LeftNumber();
    const int right = patternMaster.RightNumber();
    // Each number goes to the title twice, as text to show and as the voice file that reads it.
    setupData.SetRowTitle({{"left", std::to_string(left), VoiceUtils::GetVoiceFileName(left)},
                           {"right", std::to_string(right), VoiceUtils::GetVoiceFileName(right)}});
    co_return;
}

Platform::Task<> NumberAddition2Digit43Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberAddition2Digit43.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    // The line is given the total only now, after the judge has accepted the answer, and it must
    // have it before PlayAsync runs. During setup it gets just the start, step and left number.
    m_numberLine->SetTotalNumber(context->totalNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited, so the result's correct animation and the scene's Answer wait until the hops have
    // ended.
    co_await m_numberLine->PlayAsync(kHopInterval);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit43
