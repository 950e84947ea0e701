/*
 * Builds a written formula with an unknown result above its picture groups, and plays the solution
 * once the right number is tapped. Setup collects the problem's numbers and the reading voices in
 * a shared Context, then makes the pictures and the number buttons whose handler captures it. Each
 * tap marks both the button and the unknown as right or wrong. A right tap goes on to write the
 * result, read the formula aloud, count the gathered pictures and report to the scene, in that
 * order.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore2/NumberAdditionThreeCore2Controller.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeCore2Controller, NumberAdditionThreeCore2Controller);

namespace Screen = NumberAdditionThree::Screen;

// Lists the texts by position in reading order, so the order here must match FormulaTexts. Setup
// writes the addends through it and the answer reads the formula through it. The text for the
// result is left out because AnswerAsync handles it separately.
Screen::FormulaTexts NumberAdditionThreeCore2Controller::Formula() const {
    return {m_firstNumberText.Get(), m_minusText1.Get(), m_secondNumberText.Get(), m_minusText2.Get(), m_thirdNumberText.Get(), m_equalText.Get()};
}

Platform::Task<> NumberAdditionThreeCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // No limits are passed, so the total is unbounded and no problem one more or one less has to
    // exist.
    const NumberAdditionThree::Problem& problem = NumberAdditionThree::GetFormulaMaster(setupData);
    co_await SetupAsync(setupData, problem, setupData.Row().Int("max_number"));
}

Platform::Task<> NumberAdditionThreeCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem,
                                                                int maxNumber) {
    // A copy, because setupData is a reference and the title is still to be set after the picture
    // load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    // All that is needed from problem is taken before the first co_await; the code after it uses
    // the Context.
    context->correctNumber = problem.ResultNumber();
    context->addends = Screen::Addends(problem);
    context->voices = Screen::SharedVoices();
    // With a result of 3 and maxNumber 10 the wrong numbers come from 1, 2, 4 and 5; 0 is outside
    // the range.
    context->choiceNumbers = NumberAdditionThree::ChoiceNumbers(context->correctNumber, maxNumber);

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Screen::ShowAddends(Formula(), context->addends);
    // Needs the loaded sprite, so it follows the await, and it must be done before the buttons get
    // their handler, which reads the groups.
    context->groups = Screen::CloneGroups(m_spriteButtonSource.Get(),
                                          {m_firstSpriteButtonParent.Get(), m_secondSpriteButtonParent.Get(), m_thirdSpriteButtonParent.Get()},
                                          context->addends, m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    // A grid of buttons (one column by default: one above the other).
    m_numberButtons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_numberButtonColumn,
                                                   m_numberButtonLayoutSpacing);
    // Buttons and numbers are paired by index. The clone count above is the size of choiceNumbers,
    // so the two lists match.
    ISetupWithButtonExtensionMethods::Setup(m_numberButtons, context->choiceNumbers,
                                            [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    // The range is copied into a new vector because a vector of NumberButton pointers does not
    // convert to one of const Component pointers.
    NumberButtonExtensionMethods::SetColorAtRandom(std::vector<const Platform::Component*>(m_numberButtons.begin(), m_numberButtons.end()));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberButtons);
    // The title gets no entries: neither the picture nor a number is named in it.
    data.SetRowTitle({});
}

Platform::Task<> NumberAdditionThreeCore2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Kept in the coroutine's frame, so it lasts through the reading and the count on a right
    // answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->groups[0], context->groups[1], context->groups[2]}, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question, isCorrect);
    // On a miss the unknown stays unwritten, since the result is put into the formula only below.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Written before the scaling starts, so the text that grows is already the number.
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // Kept in a local because two steps use it: the glide takes the whole gather, and the count
    // takes its picture list.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, m_correctSpriteButtonParent.Get(), CountingChoice::Concat({context->groups[0], context->groups[1], context->groups[2]}),
                                                   context->correctNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                                   m_correctSpriteButtonScale);
    // This pause separates the feedback on the tap from the glide and the reading, which start
    // together after it.
    co_await CountingChoice::CorrectDelayAsync(this);
    // The pictures glide while the formula is read.
    CountingChoice::GatherAsync(this, gather).Forget();
    co_await Screen::ReadFormulaAsync(Formula(), context->addends, context->voices);
    // Waits for the reading but not for the glide, which was started without being awaited. For 2
    // + 3 + 4 it counts to 9.
    co_await Screen::CountAsync(this, gather.pictures, context->correctNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Reported last, when the count, the closing effect and the delay are done.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore2
