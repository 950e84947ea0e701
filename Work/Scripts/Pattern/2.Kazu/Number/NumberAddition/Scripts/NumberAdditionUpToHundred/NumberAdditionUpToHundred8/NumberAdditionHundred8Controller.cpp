/*
 * Builds one missing-addend question and handles its answers: the left number is laid out in
 * pictures, the total stands as a number, and the right number is picked from buttons of single
 * pictures. Setup picks the problem, waits for a picture, clones the left groups and the buttons
 * and sets the title; a tap on a button then starts the answer coroutine. A shared context carries
 * the expected number, the total, the scene and the cloned left groups from setup to the answers.
 * A wrong pick reports a miss and leaves the question open, while the right one gathers the ones,
 * counts everything and reports the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/NumberAdditionUpToHundred8/NumberAdditionHundred8Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionUpToHundred::NumberAdditionUpToHundred8 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionHundred8Controller, NumberAdditionHundred8Controller);


// Depends on the right number alone and on no component state. By the declared range, a right
// number of 9 can only be paired with 7 or 8.
std::vector<int> NumberAdditionHundred8Controller::ChoiceNumbers(int rightNumber) { return ChoiceNumbersCreator::Create(rightNumber, 5, 10, 2, 0); }

Platform::Task<> NumberAdditionHundred8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const NumberAdditionRoundNumber::HundredSteps::Family family = NumberAdditionRoundNumber::HundredSteps::FamilyOf(data.Row());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    // Shared, because the button callbacks and any running answer still need it after this
    // coroutine and its local problem are gone.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = problem.RightNumber();
    context->totalNumber = problem.TotalNumber();
    context->workMixScene = data.WorkMixScene();
    const std::vector<int> choiceNumbers = ChoiceNumbers(problem.RightNumber());
    // The list holds at least the right number, so there is an element to dereference. The value
    // decides below which button sounds.
    const int maxNumber = *std::max_element(choiceNumbers.begin(), choiceNumbers.end());

    // The title names the numbers, not the thing: only the pictures are used.
    const NumberAdditionRoundNumber::HundredSteps::Picture picture = co_await NumberAdditionRoundNumber::HundredSteps::ChoosePictureAsync(this, true);
    // Nothing suspends from here to the end of setup, so the numbers, pictures, buttons and title
    // all appear in one step once the picture is loaded.
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    CountingChoice::ShowNumber(m_totalNumberText.Get(), problem.TotalNumber());
    // Kept in the context because AnswerAsync animates both groups and moves the ones together
    // with the picked button's pictures.
    context->left = NumberAdditionRoundNumber::HundredSteps::CloneGroups(
        problem.LeftNumber(), family.step,
        {m_tenSpriteButtonSource.Get(), m_leftTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing},
        {m_oneSpriteButtonSource.Get(), m_leftOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing}, picture);

    // One clone is made per choice, and the loop below pairs clone k with choice k.
    std::vector<NumberSpriteButton*> buttons = CloneExtensionMethods::Clone(m_numberSpriteButtonSource.Get(), static_cast<int>(choiceNumbers.size()),
                                                                            m_numberButtonColumn, m_numberButtonLayoutSpacing);
    for (size_t k = 0; k < buttons.size(); ++k) {
        NumberSpriteButton* button = buttons[k];
        const int number = choiceNumbers[k];
        // The callback captures the context by value and so keeps it alive. It cannot await, so it
        // starts the answer and lets it run on its own.
        button->Setup(number, picture.one, [this, context, button, number] { AnswerAsync(context, button, number).Forget(); });
        // One sound for the pair: only the larger button's pictures sound as they pop in.
        if (!button->SpriteButtons().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(button->SpriteButtons(), number == maxNumber);
    }

    const int left = problem.LeftNumber(), total = problem.TotalNumber();
    // Each entry gives a title key its text and its voice. The right number is not passed, since
    // it is the answer being asked for.
    data.SetRowTitle({{"left", std::to_string(left), CountingChoice::NumberVoice(left)}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

// Takes the context by value so that the coroutine frame holds its own share across the awaits.
// Right and wrong picks share the sound, voice and picture reactions, then part ways.
Platform::Task<> NumberAdditionHundred8Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, NumberSpriteButton* button, int number) {
    // Lives in the coroutine frame until it returns, so it spans the gathering and counting of a
    // right answer but ends at the early return after a wrong one.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // The title speech stops before the picked number is voiced, so the two do not overlap.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->left.tens, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->left.ones, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // No await comes before this return, so a wrong pick finishes at once and the same context
    // serves the next tap.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2(button, CommonSpriteColorType::RED);
    // A copy, so adding the button's pictures does not change the left group kept in the context.
    NumberAdditionRoundNumber::HundredSteps::Groups gathered = context->left;
    // The left ones come first, then the button's. With 34 + 5 the list holds 4 + 5 = 9 pictures,
    // which agrees with 39 % 10 = 9 below; the two agree only while the ones do not carry.
    gathered.ones.insert(gathered.ones.end(), button->SpriteButtons().begin(), button->SpriteButtons().end());
    // Beside the first addend's singles, on their own parent: no frame and no scaling.
    CountingChoice::Gather ones = CountingChoice::GatherInto(nullptr, m_leftOneSpriteButtonParent.Get(), gathered.ones, context->totalNumber % 10,
                                           m_correctOneSpriteButtonColumn, m_correctOneSpriteButtonLayoutSpacing, 1.0f);
    ones.isScale = false;
    co_await CountingChoice::CorrectDelayAsync(this);
    // Awaited before the count, which uses the same pictures and should find them already in
    // place.
    co_await CountingChoice::GatherAsync(this, ones);
    co_await NumberTensAndOnes::CountAsync(this, scene, gathered.tens, gathered.ones, 10);
    // Without a total label only this animation is skipped, and the answer is still reported.
    if (Platform::TextBase* text = m_totalNumberText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(text->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes last, so the scene hears of the answer only after the count and the closing delay.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionUpToHundred::NumberAdditionUpToHundred8
