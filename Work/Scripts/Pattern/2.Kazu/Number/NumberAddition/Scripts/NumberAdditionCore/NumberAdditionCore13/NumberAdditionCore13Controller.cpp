/*
 * Runs an addition whose right addend is missing: the left number and the total are shown, and the
 * child taps the number button that fills the gap. Setup puts the problem in a shared Context,
 * loads a picture, builds both picture groups and the buttons, and scales the right group to zero.
 * A tap reaches AnswerAsync with the index of its choice. A wrong choice ends there; the right one
 * reveals the hidden group, goes through the formula, gathers and counts the pictures, and finally
 * calls the scene's Answer. For 2 + 3 = 5 the number sought is 3.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore13/NumberAdditionCore13Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore13 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore13Controller, NumberAdditionCore13Controller);

// State for one problem, held by shared_ptr in the button callbacks, so it outlives the setup
// coroutine that fills it. The scene and the picture buttons are plain pointers that the context
// does not own.
struct NumberAdditionCore13Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    std::vector<SpriteButtonWithNumberSimple*> allSpriteButtons;
    int totalNumber = 0;
    int leftNumber = 0;
    int rightNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

// The choices are built for the right addend, not the total, because that is the number
// AnswerAsync compares with. For 2 + 3 = 5 they are made for 3.
std::vector<int> NumberAdditionCore13Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    const int below = row.Int("choices_below");
    return ChoiceNumbersCreator::Create(problem.RightNumber(), 5, below, 3, 0);
}

Platform::Task<> NumberAdditionCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    // Kept in button order: a tap reports only its index, and AnswerAsync looks the number up
    // here.
    context->choiceNumbers = choiceNumbers;
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    NumberAdditionSharedSteps::Groups groups = NumberAdditionSharedSteps::MakeGroups(
        m_spriteButtonSource.Get(), context->leftNumber, m_leftSpriteButtonParent.Get(), context->rightNumber, m_rightSpriteButtonParent.Get(),
        m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    m_leftSpriteButtons = groups.left;
    m_rightSpriteButtons = groups.right;
    // The combined list is moved out last, after the left and right lists have been copied to the
    // members; groups.all must not be read after this.
    context->allSpriteButtons = std::move(groups.all);

    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    // The callbacks hold the same context, so they see this value although the buttons were made
    // first. Nothing is awaited in between, and the number is in place before setup gives up
    // control again.
    context->correctNumber = context->rightNumber;
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    // The missing group appears only with its number.
    Sorvel::CacheableBehaviourExtensionMethods::SetLocalScale(m_rightSpriteButtons, 0.0f);

    // The title's "total" slot gets both a text and a voice file name, and both come from the same
    // number. A total of 5 is written as "5" and voiced with the file for 5.
    data.SetRowTitle({{"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});
}

// Handles one tap from judging to the end of the scene. The context is taken by value so that this
// coroutine holds its own share of it across the awaits.
Platform::Task<> NumberAdditionCore13Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // This local lives in the coroutine frame until the coroutine ends, so it spans the awaits
    // below and is also released by the early return after a wrong choice.
    auto block = TapBlocker::Block("NumberAdditionCore13.Answer");
    // The index must be a valid position in choiceNumbers, as the lookup is unchecked. With
    // choices 4, 3, 2, index 1 gives 3.
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    Platform::Component* question = m_questionText->AsComponent();
    // A false result leaves the question text, the hidden right group and the scene's Answer
    // untouched, so the problem stays open for another choice.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, context->allSpriteButtons,
                                                              question))
        co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), number);
    // Any correct or incorrect effect still on the question is stopped before the scale effect
    // starts on the same component, so the two do not run over each other.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_leftSpriteButtons);
    // Brings back the group that setup scaled to zero; without this the right pictures would stay
    // invisible through the gathering and the count.
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_rightSpriteButtons);
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Each jump is awaited, so the formula is gone through in reading order: for 2 + 3 the steps
    // are 2, the "and" text, 3, then the "make" text.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question, context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.make").voice);
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->allSpriteButtons));
    // Both groups go under the total's parent, in a layout for totalNumber places. The await
    // matters: counting begins only once the gathering has finished.
    co_await CountingChoice::GatherAsync(
        this, CountingChoice::GatherInto(nullptr, m_totalSpriteButtonParent.Get(), context->allSpriteButtons, context->totalNumber,
                                                    m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale));
    co_await CountingChoice::CountUpAsync(this, context->allSpriteButtons, context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalNumberText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the count and the closing delay,
    // while the tap block is still held.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore13
