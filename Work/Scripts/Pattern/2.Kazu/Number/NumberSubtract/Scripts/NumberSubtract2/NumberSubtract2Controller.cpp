/*
 * Runs a screen that shows a subtraction as two rows of the same picture and judges the button the
 * child taps. SetupAsync finds the task, picks a problem and a picture, builds both rows and wires
 * the choice buttons last. Each tap goes to AnswerAsync with the shared problem, which outlives
 * the setup. A right answer passes through the checkmark, the pairing animation and a closing
 * delay before the scene hears of it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/NumberSubtract2Controller.h"
#include <utility>
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtract2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtract2Controller, NumberSubtract2Controller);

namespace {
constexpr int kRowColumn = 10;
}  // namespace

std::vector<NumberButton*> NumberSubtract2Controller::NumberButtons() const {
    return NumberSubtractPictureChoices::ChoiceButtons(m_numberButtons, "the difference screen");
}

Platform::Task<> NumberSubtract2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The task row is read only before the first co_await; what the answer needs later goes into
    // the context. setupData itself is used again after the sprite has loaded, so it must live at
    // least that long.
    const WorkNumberSubtraction2Master& row = NumberSubtractTaskRow::Find(setupData.Tables().Get<WorkNumberSubtraction2Master>("tasks"),
                                                                          setupData.Row().TablePath("tasks"), setupData.TaskId());
    // Shared because the tap handler keeps its own copy of the pointer and may run long after this
    // task has ended.
    auto context = std::make_shared<Context>(NumberSubtractPictureChoices::PickProblem(row.CorrectCounts(), row.FirstCounts(), setupData.WorkMixScene()));
    std::vector<NumberButton*> buttons = NumberButtons();

    const CommonSpriteMaster* picture = &NumberSubtractPictureChoices::PickPicture();
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture);

    setupData.SetRowTitle({});
    // One layout for both rows, so each second-row picture stands under a first-row one from the left.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(context->firstNumber, kRowColumn, glm::vec2(m_layoutSpacing));
    // With 7 and 4, seven places are worked out and the second row takes the first four. A second
    // number above the first would make the second Setup throw, as there would be too few places.
    m_firstSpriteButtonLayout->Setup(context->firstNumber, positions, sprite);
    m_secondSpriteButtonLayout->Setup(context->secondNumber, positions, sprite);
    // One row sounds as the rows pop in: the longer one, or the second when both are as long.
    const bool isFirstSounding = context->secondNumber < context->firstNumber;
    // With 7 and 4 the first row sounds; with 5 and 5 the comparison is false, so the second does.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_firstSpriteButtonLayout->SpriteButtons(), isFirstSounding);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_secondSpriteButtonLayout->SpriteButtons(), !isFirstSounding);
    // Wired after the rows are built, because AnswerAsync reads the pictures of both layouts. The
    // index it receives is used directly in context->choices.
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choices,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);
}

Platform::Task<> NumberSubtract2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held in the coroutine's frame, so it lasts through every wait below and is released on the
    // early return as well.
    auto block = TapBlocker::Block("NumberSubtract2.Answer");
    const int number = context->choices[static_cast<size_t>(index)];
    // A copy, so that the second row can be appended for judging without changing the first
    // layout's own list.
    std::vector<SpriteButtonWithNumberSimple*> pictures = m_firstSpriteButtonLayout->SpriteButtons();
    const auto& second = m_secondSpriteButtonLayout->SpriteButtons();
    pictures.insert(pictures.end(), second.begin(), second.end());
    // No answer slot on this screen: the rows and the button show right or wrong.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctCount, button, pictures, button))
        co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The rows go in separately because pictures are paired by index, which the joined list above
    // would lose.
    co_await m_tweenCorrect->PlayAsync(m_firstSpriteButtonLayout->SpriteButtons(), second);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay);
    // Comes last, so the scene moves on only after the pairing, the count and m_answerDelay are
    // over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtract2
