/*
 * Asks which of two additions makes a given total. Setup copies the correct and the incorrect
 * addition, shuffles them over two cloned buttons with a freshly chosen picture, and then sets a
 * title naming that picture and the total. A tap starts AnswerAsync, which decides by the identity
 * of the copied record, not by its numbers. A wrong tap is a miss and can be followed by another;
 * the right one gathers and counts the button's pictures before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberAdditionCore3Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore3Controller, NumberAdditionCore3Controller);

// The picked pair lives in this coroutine until the inner setup is done, which matters because
// that setup takes both records by reference.
Platform::Task<> NumberAdditionCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto [correct, incorrect] = NumberAdditionRowPicker::PickPair(setupData, setupData.Row().Int("pair_below"));
    co_await SetupAsync(setupData, correct, incorrect, NumberAdditionRowPicker::Speed(setupData.Row()));
}

Platform::Task<> NumberAdditionCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                           const WorkNumberAddition1PatternMaster& correctPatternMaster,
                                                           const WorkNumberAddition1PatternMaster& incorrectPatternMaster,
                                                           NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // Shared by both buttons' handlers and by running answers; setup's own hold on it ends when
    // setup returns.
    auto context = std::make_shared<AnswerContext>();
    // The rows are the work's and outlive the task; the copy keeps the core's own.
    auto correct = std::make_shared<WorkNumberAddition1PatternMaster>(correctPatternMaster);
    auto incorrect = std::make_shared<WorkNumberAddition1PatternMaster>(incorrectPatternMaster);
    // Points at the copy, not at the caller's record, because a tap is judged by comparing
    // addresses with the copies handed to the buttons. The bare pointer owns nothing; the handler
    // of the correct button keeps that copy alive.
    context->correctPatternMaster = correct.get();
    context->workMixScene = setupData.WorkMixScene();
    context->totalNumber = correct->TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;
    std::vector<std::shared_ptr<WorkNumberAddition1PatternMaster>> rows{correct, incorrect};
    // Decides which button gets the correct addition. The context already points at the right
    // copy, so the order does not affect the judging.
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    // One maximum for both buttons: with 3 + 4 and 2 + 3 each is set up with 7, so the value
    // passed does not differ between right and wrong.
    const int maxNumber = std::max(correct->TotalNumber(), incorrect->TotalNumber());

    // Setup may pause here for the picture. After it, only the local copies and the context are
    // used, not the reference parameters, whose targets may be gone by then.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // The clone count must match the two entries in rows, which the loop reads by the same index.
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), 2, m_numberButtonLayoutSpacing);
    for (size_t k = 0; k < buttons.size(); ++k) {
        NumberButton* button = buttons[k];
        std::shared_ptr<WorkNumberAddition1PatternMaster> row = rows[k];
        // The handler captures row as a shared_ptr, so the record outlives setup and its address
        // stays valid for the comparison on a tap.
        button->Setup(row->LeftNumber(), row->RightNumber(), maxNumber, picture.sprite,
                      [this, context, button, row] { AnswerAsync(context, button, row.get()).Forget(); }, 1);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);

    const int total = context->totalNumber;
    // Has to wait until the picture is chosen, since the title takes its name and voice. The total
    // is passed both as text and as a voice.
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

// row is only compared, never read through, and that happens before the first wait.
Platform::Task<> NumberAdditionCore3Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, NumberButton* button,
                                                            const WorkNumberAddition1PatternMaster* row) {
    // Kept for the coroutine's whole run, including the counting, so it ends early only on a miss.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // Same object, not equal numbers: exactly one of the two copies matches, even if both held the
    // same values.
    const bool isCorrect = row == context->correctPatternMaster;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(button);
    // Takes the pictures from the tapped button, with the context's total as their number; the
    // member fields set the columns, spacing and scale of the gathered group.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, button->CorrectSpriteButtonParent(), button->SpriteButtons(), context->totalNumber,
                                                   m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    // The gathering and counting, then a closing delay, are awaited in turn so that the scene gets
    // the answer only after the count is over.
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, context->numberEffectSpeedType);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore3
