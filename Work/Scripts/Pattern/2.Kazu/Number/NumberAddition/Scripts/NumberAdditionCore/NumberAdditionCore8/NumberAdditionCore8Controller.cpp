/*
 * Asks for the missing addend with a column of buttons, each showing a number and its pictures.
 * The one-argument SetupAsync takes problem, choices, speed and button size from the row; the
 * longer overload builds the screen and ties each button to AnswerAsync. A wrong button reports a
 * miss and leaves the task open for another try. The right one moves its pictures to the left
 * group, counts them all and then reports the answer. Both outcomes work on the AnswerContext that
 * the button callbacks share.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore8/NumberAdditionCore8Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore8 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore8Controller, NumberAdditionCore8Controller);

std::vector<int> NumberAdditionCore8Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    // Values up to and including 10 set the flag; 11 and above clear it.
    return NumberAdditionChoices::RightAndOneBelowTotal(problem.TotalNumber(), problem.RightNumber(), row.Int("choices_below") <= 10);
}

Platform::Task<> NumberAdditionCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    // The last argument selects small buttons for totals under the row's limit: with a limit of
    // 10, a total of 9 gets small buttons and a total of 10 large ones. The problem stays in this
    // frame while the overload reads it by reference.
    co_await SetupAsync(setupData, problem, ChoiceNumbers(row, problem), NumberAdditionRowPicker::Speed(row), problem.TotalNumber() < row.Int("large_buttons_from"));
}

Platform::Task<> NumberAdditionCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType, bool isSmallButton) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = patternMaster.RightNumber();
    context->workMixScene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;
    // max_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the 0. The largest choice decides below which button's pictures come in with the
    // sound.
    const int maxNumber = choiceNumbers.empty() ? 0 : *std::max_element(choiceNumbers.begin(), choiceNumbers.end());

    // Only the sprite is used: the title names the numbers, not the picture.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());
    CountingChoice::ShowNumber(m_totalNumberText.Get(), patternMaster.TotalNumber());
    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.LeftNumber(), m_spriteButtonParent.Get(), m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);

    // Both sizes are set up alike from here on; the flag affects nothing but the source that is
    // cloned.
    NumberSpriteButton* source = isSmallButton ? m_numberSpriteButtonSourceSmall.Get() : m_numberSpriteButtonSourceLarge.Get();
    std::vector<NumberSpriteButton*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choiceNumbers.size()), 1, m_numberButtonLayoutSpacing);
    // Runs after the cloning and covers the unused size too, so neither source stays visible
    // beside the clones. A source that is not assigned is skipped.
    for (NumberSpriteButton* hidden : {m_numberSpriteButtonSourceLarge.Get(), m_numberSpriteButtonSourceSmall.Get()})
        if (hidden) hidden->GetNode()->SetActive(false);
    for (size_t k = 0; k < buttons.size(); ++k) {
        NumberSpriteButton* button = buttons[k];
        const int number = choiceNumbers[k];
        // Button and number are captured by value per turn of the loop, so each handler keeps its
        // own pair while all share one context.
        button->Setup(number, picture.sprite, [this, context, button, number] { AnswerAsync(context, button, number).Forget(); });
        // With choices 3 and 7 the pictures of button 7 carry the sound and those of 3 come in
        // silently. A button without pictures, as for 0, has nothing to bring in.
        if (!button->SpriteButtons().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(button->SpriteButtons(), number == maxNumber);
    }

    // The title gets the left addend and the total, but not the right addend, which is the answer.
    const int left = patternMaster.LeftNumber(), total = patternMaster.TotalNumber();
    data.SetRowTitle({{"left", std::to_string(left), CountingChoice::NumberVoice(left)}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

Platform::Task<> NumberAdditionCore8Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, NumberSpriteButton* button, int number) {
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // The title may still be read aloud when a button is pressed; it is stopped before the pressed
    // number is spoken, so the voices do not overlap.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // The left group and the pressed button react together, both with the same verdict.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->spriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The return also releases the tap block, and the context is unchanged, so the next press is
    // judged in the same way.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2(button, CommonSpriteColorType::RED);
    // Onto the left group's own grid: no frame and no scaling.
    CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, m_spriteButtonParent.Get(), CountingChoice::Concat({context->spriteButtons, button->SpriteButtons()}),
                                             context->totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing, 1.0f);
    // Set before the gathering is awaited, as the awaited call receives the value.
    gather.isScale = false;
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, context->numberEffectSpeedType);
    if (Platform::TextBase* text = m_totalNumberText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(text->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    // Reached for the right button alone, once the counting and the closing delay are over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore8
