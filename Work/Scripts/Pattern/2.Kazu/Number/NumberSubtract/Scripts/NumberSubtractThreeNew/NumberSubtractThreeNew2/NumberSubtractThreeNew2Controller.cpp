/*
 * Runs the subtraction screen with tapped choices: setup lays out the formula, the pictures and
 * the number buttons, and each button's handler leads to AnswerAsync. A shared Context carries the
 * task from setup to the answers, so both judge and animate the same numbers and pictures. A wrong
 * tap is reported as a miss and the screen stays open for another. A right one runs through a
 * fixed chain of reveal, formula reading, take-away and count before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew2/NumberSubtractThreeNew2Controller.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeNew2Controller, NumberSubtractThreeNew2Controller);


// Gathers the texts in reading order: number, minus, number, minus, number, equals. The question
// text is left out, as AnswerAsync handles it separately.
Screen::FormulaTexts NumberSubtractThreeNew2Controller::Formula() const {
    return {m_firstNumberText.Get(), m_minusText1.Get(), m_secondNumberText.Get(), m_minusText2.Get(), m_thirdNumberText.Get(), m_equalText.Get()};
}

// Picks a task from the setup data and hands it to the overload below, which does the building.
Platform::Task<> NumberSubtractThreeNew2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, Pick(setupData));
}

Platform::Task<> NumberSubtractThreeNew2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    // The row title is set after the picture load has been awaited, so the coroutine keeps its own
    // copy instead of relying on the caller's object. What is needed from problem is read before
    // that wait.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();
    context->terms = Screen::Terms(problem);
    // The position in this list is also the button index that AnswerAsync gets, so the order must
    // not change once the buttons are made.
    context->choiceNumbers = ChoiceNumbers(context->correctNumber, CHOICE_COUNT);

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    NumberAdditionThree::Screen::ShowAddends(Formula(), context->terms);
    // One picture for each unit of the first number: 9 − 3 − 2 lays out nine, of which five are
    // taken and four remain.
    context->pictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->terms[0], m_firstSpriteButtonParent.Get(), m_spriteButtonColumn,
                                             m_spriteButtonLayoutSpacing, picture.sprite);

    // The handler shares ownership of the context, which keeps the numbers and pictures alive
    // after setup returns.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn,
                                                                   m_numberButtonLayoutSpacing,
                                                                   [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    data.SetRowTitle({});
}

Platform::Task<> NumberSubtractThreeNew2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held in a named local so that it lasts across the waits below until the coroutine returns;
    // an unnamed temporary would be gone at the end of this line.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // at() throws on an index outside the list instead of reading past it.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->pictures}, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question, isCorrect);
    // The feedback above has already played for both outcomes. A wrong tap leaves the context and
    // the question text as they were, so the next tap is judged in the same way and the result is
    // not given away.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->pictures);
    // The target layout is worked out for as many pictures as the first number, before any are
    // taken away.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, m_correctSpriteButtonParent.Get(), context->pictures, context->terms[0],
                                                   m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::CorrectDelayAsync(this);
    // The pictures glide while the formula is read.
    CountingChoice::GatherAsync(this, gather).Forget();
    // The reading is awaited but the glide is not, so the take-away starts when the formula has
    // been read.
    co_await Screen::ReadFormulaAsync(Formula(), context->terms);
    // With 9 − 3 − 2 this holds nine pictures, then 3, 2 and the remaining 4. The two empty lists
    // stand where a screen with silhouettes passes them.
    Screen::TakeAway takeAway{context->pictures, context->terms[1], context->terms[2], context->correctNumber, {}, {}};
    co_await Screen::TakeAwayAndCountAsync(this, std::move(takeAway));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes last, so the scene hears of the right answer after the count and the final pause.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew2
