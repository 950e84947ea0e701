/*
 * Runs the subtraction screen told as a sentence. Setup places a picture for each unit of the
 * first number and lays two groups of silhouettes over the last cells, where the taken pictures
 * stand. The three groups, the terms and the choices travel in a shared Context to AnswerAsync,
 * which the number buttons call. After a right tap the sentence is read part by part, the
 * silhouettes go into the take-away with the pictures, and the closing word follows the count.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew4/NumberSubtractThreeNew4Controller.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeNew4Controller, NumberSubtractThreeNew4Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
using TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync;

namespace {

// Pairs the number as text with its voice file name under the given title key, so the row title
// can both show and speak it.
WorkTitleValue NumberValue(const char* name, int number) { return {name, std::to_string(number), VoiceUtils::GetVoiceFileName(number)}; }

// count copies of source under parent at positions, listed so that copy k stands at positions[count - 1 - k].
Screen::Pictures CloneReversed(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, const std::vector<glm::vec2>& positions) {
    // Copy k is made at positions[k] and the list is then turned round; the objects stay where
    // they are and just their order changes.
    Screen::Pictures copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, parent, positions);
    std::reverse(copies.begin(), copies.end());
    return copies;
}

}  // namespace

// Picks the task without an upper limit of its own, unlike the handwritten screen.
Platform::Task<> NumberSubtractThreeNew4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, Pick(setupData));
}

Platform::Task<> NumberSubtractThreeNew4Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    // The copy is read again after the picture load, when the title is set; the caller's object
    // may be gone by then.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();
    context->terms = Screen::Terms(problem);
    // Copies of the three terms under short names. They are used for the layout here, while
    // AnswerAsync reads context->terms.
    const auto [first, second, third] = context->terms;
    // The index of a number in this list is the index its button reports later.
    context->choiceNumbers = ChoiceNumbers(context->correctNumber, CHOICE_COUNT);
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    // The taken groups cover the last cells: the second group the last second-many, the third those before them.
    const std::vector<glm::vec2> cells = LayoutPositionCalculator::GetPositions(first, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Turns the cells round so that the last one comes first, which lets the taken groups be cut
    // from the front.
    const std::vector<glm::vec2> backwards(cells.rbegin(), cells.rend());
    // For 9 − 3 − 2 the cells are numbered 0 to 8, and this takes 8, 7 and 6.
    const std::vector<glm::vec2> secondCells(backwards.begin(), backwards.begin() + second);
    // Goes on where the second group stopped: cells 5 and 4 in the same example, leaving 0 to 3
    // for the result of 4. The two taken numbers together must not exceed the first, or the range
    // would run past the end of the cells.
    const std::vector<glm::vec2> thirdCells(backwards.begin() + second, backwards.begin() + second + third);
    // The pictures keep the plain cell order, so the taken ones are at the end of the list.
    context->firstSpriteButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), first, m_firstNumberParent.Get(), cells);
    // The cells come in backwards and the list is turned again, so the silhouettes end up in
    // ascending cell order like the pictures: 6, 7, 8 for the second group.
    context->secondSpriteButtons = CloneReversed(m_silhouetteButtonSource.Get(), second, m_secondNumberParent.Get(), secondCells);
    context->thirdSpriteButtons = CloneReversed(m_silhouetteButtonSource.Get(), third, m_thirdNumberParent.Get(), thirdCells);
    CountingChoice::ShowNumber(m_firstNumberText.Get(), first);
    CountingChoice::ShowNumber(m_secondNumberText.Get(), second);
    CountingChoice::ShowNumber(m_thirdNumberText.Get(), third);
    // The silhouettes get the same sprite as the pictures, so that each matches the picture in its
    // cell.
    for (const Screen::Pictures* group : {&context->firstSpriteButtons, &context->secondSpriteButtons, &context->thirdSpriteButtons})
        Sprites::Setup(*group, picture.sprite);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->firstSpriteButtons, true);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->secondSpriteButtons, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->thirdSpriteButtons, false);

    // One row, without a pop-in.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, static_cast<int>(context->choiceNumbers.size()), m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);
    // Unlike the screens that pass an empty list, this one fills the title with the three numbers.
    data.SetRowTitle({NumberValue("first", first), NumberValue("second", second), NumberValue("third", third)});
}

// Reads the sentence up to the verb, each part jumping as its voice plays and each awaited before
// the next. The question text and the last word are left to AnswerAsync, because they come after
// the count. The context is taken by reference, so the caller must keep it alive until the reading
// ends; AnswerAsync does so with its shared_ptr.
Platform::Task<> NumberSubtractThreeNew4Controller::ReadSentenceAsync(const Context& context) {
    co_await PlayJumpOneShotAsync(m_firstNumberText->AsComponent(), context.terms[0]);
    co_await PlayJumpOneShotAsync(m_karaText->AsComponent(), WorkTexts::Shipped("take_away.from").voice);
    co_await PlayJumpOneShotAsync(m_secondNumberText->AsComponent(), context.terms[1]);
    co_await PlayJumpOneShotAsync(m_toText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    co_await PlayJumpOneShotAsync(m_thirdNumberText->AsComponent(), context.terms[2]);
    co_await PlayJumpOneShotAsync(m_torutoText->AsComponent(), WorkTexts::Shipped("take_away.take").voice);
}

Platform::Task<> NumberSubtractThreeNew4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Has to stay a named local: it lives in the coroutine until the return, through the reading
    // and the count.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // An index that does not match the list made in setup throws here.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // Pictures and silhouettes react together, for wrong taps as well as right ones.
    for (const Screen::Pictures* group : {&context->firstSpriteButtons, &context->secondSpriteButtons, &context->thirdSpriteButtons})
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(*group, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(question, isCorrect);
    // A wrong tap ends here with the question text unchanged, so the result stays hidden and
    // another button can be tried.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    // The text is set before the scale animation, so the number is what grows into view and not
    // the old placeholder.
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited in full, so the pictures are not taken away until the sentence has named both
    // numbers.
    co_await ReadSentenceAsync(*context);
    // The last two lists are the silhouettes that belong to the second and third numbers. Their
    // lengths match terms[1] and terms[2], as setup cloned that many of each.
    Screen::TakeAway takeAway{context->firstSpriteButtons, context->terms[1], context->terms[2], context->correctNumber, context->secondSpriteButtons,
                              context->thirdSpriteButtons};
    co_await Screen::TakeAwayAndCountAsync(this, std::move(takeAway));
    // The result jumps with no number or voice passed, unlike the numbers in ReadSentenceAsync.
    co_await PlayJumpOneShotAsync(question);
    // Finishes the sentence that ReadSentenceAsync began, now that the rest has been counted.
    co_await PlayJumpOneShotAsync(m_nokoruText->AsComponent(), WorkTexts::Shipped("take_away.remain").voice);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene is told last, when the sentence and the pause are over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew4
