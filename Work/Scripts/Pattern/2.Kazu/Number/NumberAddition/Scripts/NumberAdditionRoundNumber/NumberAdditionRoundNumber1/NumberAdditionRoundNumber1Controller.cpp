/*
 * Sets up an addition with pictures and number buttons, then plays the answer to each tap. Setup
 * reads the family and step from the row, loads the sprites, clones the addends' pictures and
 * finally the buttons. What a tap needs is kept in one shared AnswerContext, captured by the
 * button callbacks, since setup has finished by then. A wrong tap reports a miss and ends; the
 * right one runs the family's gathering and counting before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber1/NumberAdditionRoundNumber1Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionHundredRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionRoundNumber1Controller, NumberAdditionRoundNumber1Controller);

namespace {
// Round tens draw each group on a grid of this many columns.
constexpr int kRoundNumberColumn = 5;
namespace Hundred = NumberAdditionHundred;
}  // namespace

std::vector<int> NumberAdditionRoundNumber1Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    const int total = problem.TotalNumber();
    // The namespace in front of ChoiceNumbers is needed: inside the class the plain name finds
    // this static method, not the shared helper.
    if (Hundred::FamilyOf(row) == Hundred::Family::RoundNumber) return NumberAdditionRoundNumber::ChoiceNumbers(total, Hundred::Step(row));
    // Integer division drops the ones: a total of 47 gives 40, so 40 and 50 are passed as limits.
    // A total of 50 belongs to the ten it starts, with limits 50 and 60.
    const int ten = (total / 10) * 10;
    return ChoiceNumbersCreator::Create(total, 5, ten + 10, 3, ten);
}

Platform::Task<> NumberAdditionRoundNumber1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The step is checked before anything is drawn.
    Hundred::Step(setupData.Row());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberAdditionRoundNumber1Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                  const WorkNumberAddition1PatternMaster& patternMaster) {
    // Copies: the caller's records need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster problem = patternMaster;
    const WorkRow& row = data.Row();
    // Shared ownership lets the callbacks and a running answer outlive this coroutine's frame. The
    // scene inside is only a raw pointer, so it must still exist whenever a button is tapped.
    auto context = std::make_shared<AnswerContext>();
    context->isRoundNumber = Hundred::FamilyOf(row) == Hundred::Family::RoundNumber;
    context->addNumber = Hundred::Step(row);
    context->workMixScene = data.WorkMixScene();
    context->correctNumber = problem.TotalNumber();
    context->choiceNumbers = ChoiceNumbers(row, problem);

    // Held by reference across the load and read again for the title at the end, so the picture
    // row must stay in place during the whole setup.
    const UpToHundredSpriteMaster& picture = Hundred::PickPictureRow();
    std::shared_ptr<Platform::Sprite> ten;
    std::shared_ptr<Platform::Sprite> one;
    // Round tens need no single picture, so one stays null and is not used in that branch below.
    if (context->isRoundNumber) {
        ten = co_await picture.LoadTenSpriteAsync(this);
    } else {
        auto pair = co_await picture.LoadSpritesAsync(this);
        ten = pair.first;
        one = pair.second;
    }

    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());

    const int step = context->addNumber;
    if (context->isRoundNumber) {
        // Each picture stands for one step: 30 + 40 with step 10 clones 3 pictures on the left and
        // 4 on the right. leftOnes stays empty in this family.
        context->leftTens = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), problem.LeftNumber() / step, m_leftSpriteButtonParent.Get(),
                                                 kRoundNumberColumn, m_spriteButtonLayoutSpacing, ten);
        context->right = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), problem.RightNumber() / step, m_rightSpriteButtonParent.Get(),
                                              kRoundNumberColumn, m_spriteButtonLayoutSpacing, ten);
    } else {
        // Only the first addend is split: 34 + 5 with step 10 gives 3 tens and 4 ones on the left.
        const NumberTensAndOnes::Split left = NumberTensAndOnes::SplitNumber(problem.LeftNumber(), step);
        context->leftTens = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), left.tens, m_leftTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn,
                                                 m_tenSpriteButtonLayoutSpacing, ten);
        context->leftOnes = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), left.ones, m_leftOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn,
                                                 m_oneSpriteButtonLayoutSpacing, one);
        // The second addend is used as a picture count without dividing by the step, so 5 gives
        // five single pictures.
        context->right = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), problem.RightNumber(), m_rightSpriteButtonParent.Get(),
                                              m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, one);
    }

    // The buttons come after the picture lists are filled, so a tap finds a complete context. The
    // index handed to the callback is used to look up choiceNumbers, so both must keep the same
    // order. The callback also holds a plain this, which must be alive when it runs.
    m_numberButtons = CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonLayoutSpacing,
                                                [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    data.SetRowTitle({{"picture", picture.Name(), picture.VoiceFileName()}});
}

// The context is taken by value, so this coroutine keeps its own share across every wait, and the
// two play methods can safely borrow it by reference.
Platform::Task<> NumberAdditionRoundNumber1Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button) {
    // The returned object lives until the coroutine ends, which on a right answer includes the
    // animations and the wait for scene.Answer().
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // In the round-ten family leftOnes is empty and adds nothing, so one call serves both
    // families.
    CountingChoice::PlayCorrectIncorrect(button, {context->leftTens, context->leftOnes, context->right}, isCorrect);
    // A miss leaves the context unchanged, so a later tap is judged against the same numbers and
    // pictures.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    if (context->isRoundNumber)
        co_await PlayRoundNumberCorrectAsync(*context);
    else
        co_await PlayUpToHundredCorrectAsync(*context);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes last so that the scene moves on only after the gathering, the counting and the final
    // delay are done.
    co_await scene.Answer();
}

Platform::Task<> NumberAdditionRoundNumber1Controller::PlayRoundNumberCorrectAsync(const AnswerContext& context) {
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context.leftTens);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context.right);
    // The count handed over equals the number of pictures joined: for 30 + 40 with step 10, 70 /
    // 10 = 7, from 3 on the left and 4 on the right.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, CountingChoice::Concat({context.leftTens, context.right}),
                                                   context.correctNumber / context.addNumber, m_correctSpriteButtonColumn,
                                                   m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await CountingChoice::GatherAsync(this, gather);
    // Counted by the step with its voice: the last number shown and spoken is the total.
    SpriteButtonWithNumberSimpleExtensionMethods::FastOptions count;
    // Without this the count would not follow the ten pictures' worth: with 10, seven pictures
    // lead to 70.
    count.addNumber = context.addNumber;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(gather.pictures),
                                                                                 this, count);
}

// Tens and ones go to separate parents, each with its own spacing and scale, while columns is set
// once. For 34 + 5 it gathers 3 tens and 4 + 5 = 9 ones, which stand for 39.
Platform::Task<> NumberAdditionRoundNumber1Controller::PlayUpToHundredCorrectAsync(const AnswerContext& context) {
    NumberTensAndOnes::Gather gather;
    gather.frame = m_tweenFadeInOneShot.Get();
    gather.columns = m_correctSpriteButtonColumn;
    gather.tenParent = m_correctTenSpriteButtonParent.Get();
    gather.tens = context.leftTens;
    gather.tenSpacing = m_correctTenSpriteButtonLayoutSpacing;
    gather.tenScale = m_correctTenSpriteButtonScale;
    gather.oneParent = m_correctOneSpriteButtonParent.Get();
    // The first addend's ones, then the second's: together the ones of the total.
    gather.ones = CountingChoice::Concat({context.leftOnes, context.right});
    gather.oneSpacing = m_correctOneSpriteButtonLayoutSpacing;
    gather.oneScale = m_correctOneSpriteButtonScale;
    // The delay leaves the reaction started in AnswerAsync time to be seen before the pictures
    // move.
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await NumberTensAndOnes::GatherAsync(this, gather);
    // Counting follows the gathering, on the same two lists; addNumber tells it the worth of a ten
    // picture.
    co_await NumberTensAndOnes::CountAsync(this, *context.workMixScene, gather.tens, gather.ones, context.addNumber);
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1
