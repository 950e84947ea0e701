/*
 * Runs a split-the-total exercise: the pictures of the whole are laid out with the left part
 * given, and a tapped number button answers for the right part. Setup copies the problem into a
 * shared Context, waits for a picture, then builds the pictures and the buttons. A tap starts
 * AnswerAsync, which returns early on a wrong number and otherwise fills in the question, splits
 * the same pictures, plays the show and reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore20/NumberAdditionCore20Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSplitShow.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore20 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore20Controller, NumberAdditionCore20Controller);

// State of one problem. The button callback and a running AnswerAsync share it by shared_ptr, so
// it outlives the setup routine that fills it.
struct NumberAdditionCore20Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
    int totalNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

std::vector<int> NumberAdditionCore20Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    return NumberAdditionSplitShow::ChoiceNumbers(row, problem);
}

Platform::Task<> NumberAdditionCore20Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore20Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->choiceNumbers = choiceNumbers;
    // The right part is the question: for 7 split as 3 and 4, the number to tap is 4.
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    // patternMaster is read only above this wait; the texts and pictures below take their numbers
    // from the Context.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->totalNumber, m_totalSpriteButtonParent.Get(),
                                                              m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    // The callback gets the button's index, not its number, so the Context's choiceNumbers must
    // stay in the order of the buttons.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberAdditionSplitShow::SetTitle(data, "NumberAdditionCore20", context->totalNumber);
}

Platform::Task<> NumberAdditionCore20Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Kept in the coroutine's frame, the block spans the waits below and ends with the routine, on
    // the early return too.
    auto block = TapBlocker::Block("NumberAdditionCore20.Answer");
    // With choices 3, 4, 5, index 1 gives 4.
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    Platform::Component* question = m_questionText->AsComponent();
    // A wrong number ends here: the pictures stay unsplit and the scene's Answer is not reached,
    // so a later tap starts over with the same Context.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, m_spriteButtons, question))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), number);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_spriteButtons);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // The parts are made before the pause but played after it. PlayAsync takes both lists by move,
    // so parts must not be used after that call.
    NumberAdditionSplitShow::Parts parts = NumberAdditionSplitShow::Split(m_spriteButtons, context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing,
                                                                          m_leftSpriteButtonParent.Get(), m_rightSpriteButtonParent.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberAdditionSplitShow::PlayAsync(
        this, context->totalNumber, {m_totalNumberText->AsComponent(), m_equalText->AsComponent(), m_leftNumberText->AsComponent(), m_andText->AsComponent()},
        std::move(parts.left), std::move(parts.right), context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, once the show and its closing pause are over; any earlier and the scene would
    // hear of the answer while the pictures are still splitting.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore20
