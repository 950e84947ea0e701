/*
 * Sets up a subtraction on a number line whose result is written by hand, and hops along the line
 * once the canvas accepts it. The one-argument SetupAsync picks the problem and derives the line's
 * bounds from it; the other overload checks the numbers against those bounds, fills the texts and
 * the line, and gives the canvas the expected result with a callback. That callback combines the
 * written answer with the hops through NumberSubtractLineAnswer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore13/NumberSubtractTwoDigitCore13Controller.h"
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore13 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore13Controller, NumberSubtractTwoDigitCore13Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberSubtractTwoDigitCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const auto bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), problem);
    co_await SetupAsync(setupData, problem, bounds.min, bounds.max);
}

Platform::Task<> NumberSubtractTwoDigitCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                    const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber, int maxNumber) {
    // Copy: the canvas reads the setup data after the caller's frame may be gone.
    const WorkMixPatternSetupData data = setupData;
    const int left = patternMaster.LeftNumber();
    const int right = patternMaster.RightNumber();
    // For 15 - 6 = 9 the check below gets the row as 15, 9, 6, with 6 in the result's place. The
    // swap is for the check alone: the line gets the unchanged row and the canvas still expects 9.
    const int result = patternMaster.ResultNumber();
    // The hops run from left back to right, so those two are the numbers the line must show.
    NumberSubtractRowPicker::CheckOnLine(data.Row(), WorkNumberSubtract1PatternMaster(left, result, right), minNumber, maxNumber);

    CountingChoice::ShowNumber(m_rightNumberText.Get(), right);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    m_numberLine->Setup(minNumber, maxNumber, patternMaster, 1);
    NumberSubtractRowPicker::SetNumbersTitle(data, left, right);

    // The callback captures plain pointers, which keep nothing alive, so the scene, the line and
    // the question text must still exist when the canvas calls it.
    IWorkMixScene* scene = data.WorkMixScene();
    NumberLineSubtractSmall* line = m_numberLine.Get();
    Platform::TextBase* question = m_questionText.Get();
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, scene, line, question, result] {
        // The hops are wrapped in a lambda so that they start when the answer sequence asks for
        // them, not while Show is being built.
        NumberSubtractLineAnswer::Show show{this, {}, [line] { return line->PlayAsync(kHopInterval); }, nullptr};
        return NumberSubtractLineAnswer::WrittenAnswerAsync(scene, question, result, std::move(show));
    };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, result, std::move(onPlayCorrect));
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore13
