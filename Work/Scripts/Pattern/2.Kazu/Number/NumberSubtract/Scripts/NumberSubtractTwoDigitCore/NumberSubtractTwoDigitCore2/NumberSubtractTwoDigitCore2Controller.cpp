/*
 * Sets up a subtraction on a number line with number buttons as the choices. The one-argument
 * SetupAsync picks the problem, derives the line's bounds and reads the choice limits from the
 * row; the other overload checks the problem against the line, then hands the components, the
 * problem and the created choices to NumberSubtractLineButtons. No answer handling is kept here,
 * so changes to it belong in that shared helper.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore2/NumberSubtractTwoDigitCore2Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore2Controller, NumberSubtractTwoDigitCore2Controller);

namespace {
constexpr int kChoiceRange = 5;
}  // namespace

Platform::Task<> NumberSubtractTwoDigitCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // A reference is enough, as the row is read before the nested setup is awaited.
    const WorkRow& row = setupData.Row();
    const NumberSubtractRowPicker::Bounds bounds = NumberSubtractRowPicker::LineBounds(row, problem);
    // Rows used through this entry supply choice_max and choice_count; a caller of the other
    // overload passes these limits itself.
    co_await SetupAsync(setupData, problem, bounds.min, bounds.max, row.Int("choice_max"), row.Int("choice_count"));
}

Platform::Task<> NumberSubtractTwoDigitCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber, int maxNumber,
                                                                   int choiceMaxNumber, int choiceCount) {
    // Off the line the minuend has no numeral to mark and the hops no numeral to land on.
    NumberSubtractRowPicker::CheckOnLine(setupData.Row(), patternMaster, minNumber, maxNumber);
    // Filled by position, so the order must match the declaration of Parts, including the nullptr
    // that holds a place between the button source and the line.
    NumberSubtractLineButtons::Parts parts{
        this, m_leftNumberText.Get(), m_rightNumberText.Get(), m_questionText.Get(), m_numberButtonSource.Get(), nullptr, m_numberLine.Get(),
        m_layoutSpacing};
    // Must be set before Setup, which receives the parts on the next line.
    parts.slotHops = true;
    // The choices are built around the result, not the subtrahend: for 15 - 6 the creator gets 9.
    // The line still receives the whole row.
    NumberSubtractLineButtons::Setup(parts, setupData.WorkMixScene(), patternMaster, minNumber, maxNumber,
                                     ChoiceNumbersCreator::Create(patternMaster.ResultNumber(), kChoiceRange, choiceMaxNumber, choiceCount, 0));
    NumberSubtractRowPicker::SetNumbersTitle(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber());
    // Nothing is awaited here; co_return is what makes this function a coroutine that returns a
    // Task.
    co_return;
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2
