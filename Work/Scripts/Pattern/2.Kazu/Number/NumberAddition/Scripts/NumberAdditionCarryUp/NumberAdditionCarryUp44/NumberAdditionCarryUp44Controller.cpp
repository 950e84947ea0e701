/*
 * Sets up the arrow-dragging number line, choosing its own problem because not every carrying sum
 * fits the line. The task's totals are cut to those that fit, one is drawn, and a random row with
 * that total and a short enough right number goes to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp44/NumberAdditionCarryUp44Controller.h"
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp44 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp44Controller, NumberAdditionCarryUp44Controller);

namespace {
// The line holds the left number and at most eight hops.
constexpr int kTotalsBelow = 18;
// Exclusive, so a right number of 8 passes and 9 does not: 9 + 8 is usable, 8 + 9 is not.
constexpr int kRightNumbersBelow = 9;
constexpr bool kIsDragTutorial = true;
}  // namespace

Platform::Task<> NumberAdditionCarryUp44Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    std::vector<int> totals;
    // With single-digit addends, 18 can only be 9 + 9, whose right number is refused below.
    // Dropping it here keeps the draw from landing on a total with no usable row.
    for (int id : Picker::FindTaskRow(tasks->All(), setupData.TaskId()).PatternIds())
        if (id < kTotalsBelow) totals.push_back(id);
    const int total = Picker::DrawTotal(totals);
    // These pointers refer to rows of the problem table, so problems must outlive them, including
    // during the final await.
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    for (const WorkNumberAddition1PatternMaster& row : problems->All())
        if (row.TotalNumber() == total && row.RightNumber() < kRightNumbersBelow) rows.push_back(&row);
    const WorkNumberAddition1PatternMaster* problem = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    // A null result means no row passed both tests; failing here names the total and avoids
    // dereferencing null below.
    if (!problem) throw Platform::InvalidOperationException("carrying work: no problem on the line for the total " + std::to_string(total));
    co_await m_coreController->SetupAsync(setupData, *problem, problem->LeftNumber(), kIsDragTutorial);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp44
