/*
 * Asks which of two additions makes the total named in the title, with one button for each
 * addition. SetupAsync picks the right problem, draws a wrong one from WrongRows and deals the
 * pair out in shuffled order. CheckTaskRows goes over the tables beforehand, so that a total with
 * no possible wrong addition is reported with its work and task ids. A tap leads to AnswerAsync,
 * which recognises the right row by its address and then either reports a miss or gathers and
 * counts the bundles of the tapped button.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber3/NumberAdditionHundred3Controller.h"
#include <algorithm>
#include <cstdlib>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Master/AdditionHundredMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionHundredTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionHundred3Controller, NumberAdditionHundred3Controller);

using NumberAdditionCore::NumberAdditionCore3::NumberButton;

// Collects the additions that can serve as the wrong choice. The result points into problems, so
// that vector must stay in place for as long as the pointers are used.
std::vector<const WorkNumberAddition1PatternMaster*> NumberAdditionHundred3Controller::WrongRows(
    const std::vector<WorkNumberAddition1PatternMaster>& problems, int total, int step) {
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    for (const WorkNumberAddition1PatternMaster& row : problems) {
        // The shared table also holds a two-digit number plus a one-digit one, which bundles cannot draw.
        const bool isRound = row.LeftNumber() % step == 0 && row.RightNumber() % step == 0;
        const int away = std::abs(row.TotalNumber() - total);
        // With a total of 50 and a step of 10, 20 + 20 is kept at 10 away and 10 + 20 is dropped
        // at 20 away. 30 + 20 is dropped at 0 away, so the wrong button cannot show an addition
        // that is also right.
        if (isRound && away > 0 && away <= step) rows.push_back(&row);
    }
    return rows;
}

// Puts every total of every task through WrongRows, the same selection SetupAsync draws from, so
// tables that pass have a wrong row for each total their tasks list.
void NumberAdditionHundred3Controller::CheckTaskRows(const WorkMixPatternSetupData& setupData, int step) {
    const auto& problems = setupData.Tables().GetObject<WorkNumberAddition1PatternMasterTableObject>("problems").All();
    for (const WorkNumberAdditionRoundNumber1Master& task : setupData.Tables().Get<WorkNumberAdditionRoundNumber1Master>("tasks").All())
        for (int total : task.TotalNumbers())
            if (WrongRows(problems, total, step).empty())
                throw Platform::InvalidOperationException("work " + setupData.Row().Id() + ": task " + std::to_string(task.TaskId()) + " asks " +
                                                          std::to_string(total) + ", which has no addition of round tens a step away");
}

Platform::Task<> NumberAdditionHundred3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const HundredSteps::Family family = HundredSteps::FamilyOf(data.Row());
    // The check precedes the pick, so a gap in the tables stops the setup with an exception before
    // a problem is chosen.
    data.Tables().CheckOnce([&] { CheckTaskRows(data, family.step); });
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    const auto& problems = data.Tables().GetObject<WorkNumberAddition1PatternMasterTableObject>("problems").All();
    // The wrong row's total is read further down for maxNumber, so WrongRows must have something
    // to offer here; the check above establishes that for the totals listed in the tasks.
    const WorkNumberAddition1PatternMaster* wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongRows(problems, problem.TotalNumber(), family.step));

    auto context = std::make_shared<AnswerContext>();
    // The rows are the table's and outlive the task; the copy keeps the picked one.
    auto correct = std::make_shared<WorkNumberAddition1PatternMaster>(problem);
    // A raw pointer that serves as the identity of the right row; it does not own the copy.
    context->correct = correct.get();
    context->totalNumber = problem.TotalNumber();
    context->step = family.step;
    context->workMixScene = data.WorkMixScene();
    // The right row goes in under the address of the copy, not of a table row, because AnswerAsync
    // compares against that address.
    std::vector<const WorkNumberAddition1PatternMaster*> rows{correct.get(), wrong};
    // Shuffling keeps the position of a button from giving the answer away.
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    // The larger of the two totals goes to both buttons: for 50 and 60, each gets 60.
    const int maxNumber = std::max(problem.TotalNumber(), wrong->TotalNumber());

    // The flag is false because the buttons are given the picture of ten only.
    const HundredSteps::Picture picture = co_await HundredSteps::ChoosePictureAsync(this, false);
    // Two clones for the two entries of rows; the loop below pairs them by index.
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), 2, m_numberButtonLayoutSpacing);
    for (size_t k = 0; k < buttons.size(); ++k) {
        NumberButton* button = buttons[k];
        const WorkNumberAddition1PatternMaster* row = rows[k];
        // The handler's body does not use correct, but capturing it keeps the copy alive that
        // context->correct and one of the row pointers refer to.
        button->Setup(row->LeftNumber(), row->RightNumber(), maxNumber, picture.ten,
                      [this, context, button, row, correct] { AnswerAsync(context, button, row).Forget(); }, family.step);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);

    const int total = context->totalNumber;
    data.SetRowTitle({{"picture", picture.name, picture.voiceFileName}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

Platform::Task<> NumberAdditionHundred3Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, NumberButton* button,
                                                               const WorkNumberAddition1PatternMaster* row) {
    // The block lasts until the coroutine returns, which for a right answer is after the counting
    // and the call to the scene.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // The task's own problem, not merely an equal sum.
    const bool isCorrect = row == context->correct;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // A miss ends the call and with it the block, so the other button can be tried next.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(button);
    // The count of pictures follows from the total: 50 in steps of 10 gathers 5. The tapped button
    // supplies both the pictures and the parent they gather under.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, button->CorrectSpriteButtonParent(), button->SpriteButtons(),
                                                   context->totalNumber / context->step, m_correctSpriteButtonColumn,
                                                   m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Gathering is awaited before the count starts, so the pictures are counted in their final
    // places.
    co_await CountingChoice::GatherAsync(this, gather);
    // This task has bundles but no singles, so the list of ones stays empty; as a named local it
    // lives through the awaited count.
    const NumberTensAndOnes::Pictures noOnes;
    co_await NumberTensAndOnes::CountAsync(this, scene, button->SpriteButtons(), noOnes, context->step);
    co_await CountingChoice::CorrectDelayAsync(this);
    // The scene is told last, after the count and its closing pause.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber3
