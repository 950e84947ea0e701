#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern2/SelectPattern2Controller.h"

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"

namespace MyProject::SelectPattern2 {

PLATFORM_REGISTER_COMPONENT(SelectPattern2Controller, SelectPattern2Controller);

SelectPattern::Needs SelectPattern2Controller::Needs(int places) { return {{.plain = true}, 1, true, true, places}; }

Platform::Task<> SelectPattern2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkMixPatternSetupData data = setupData;
    // A row asking more pictures than the board has places is refused at load, not when its task comes.
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, Needs(m_coreController->m_maxColumnRowData.Data().Count()));
    const int total = ElementAtRandom(row.TotalCounts());
    const int rightCount = ElementAtRandom(row.CorrectCounts());
    // A group with fewer pictures than the row asks for gives a smaller board.
    const SelectPattern::Board board = SelectPattern::DrawBoard(row, Needs().leaves, total, rightCount);
    co_await m_coreController->SetupAsync(data, board.right, board.shown);
    data.SetRowTitle(rightCount > 1 ? "many" : "one", {SelectPattern::NameValue(*board.group)});
}

}  // namespace MyProject::SelectPattern2
