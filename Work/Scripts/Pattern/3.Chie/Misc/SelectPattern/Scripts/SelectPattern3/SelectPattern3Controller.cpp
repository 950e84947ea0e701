/*
 * Prepares a task with a single right card: it draws a total and a board from the task's row,
 * passes the right and the shown pictures to m_coreController, and then sets the title from the
 * drawn group.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern3/SelectPattern3Controller.h"

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"

namespace MyProject::SelectPattern3 {

PLATFORM_REGISTER_COMPONENT(SelectPattern3Controller, SelectPattern3Controller);

SelectPattern::Needs SelectPattern3Controller::Needs() { return {{.plain = true}, 1, false}; }

Platform::Task<> SelectPattern3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A coroutine does not copy what a reference parameter refers to, so this local copy keeps the
    // data valid after the co_await.
    const WorkMixPatternSetupData data = setupData;
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, Needs());
    const int total = ElementAtRandom(row.TotalCounts());
    // The 1 fixes the number of right pictures; unlike the total, it is not drawn from the row.
    const SelectPattern::Board board = SelectPattern::DrawBoard(row, Needs().leaves, total, 1);
    co_await m_coreController->SetupAsync(data, board.right, board.shown);
    data.SetRowTitle({SelectPattern::NameValue(*board.group)});
}

}  // namespace MyProject::SelectPattern3
