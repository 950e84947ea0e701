#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/SameMove3/SameMove3Controller.h"

#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"

namespace MyProject::SameMove::SameMove3 {

PLATFORM_REGISTER_COMPONENT(SameMove3Controller, SameMove3Controller);

Platform::Task<> SameMove3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const Tables tables = LoadTables(setupData, Contrast::AnyTwoAlike, m_maxColumnRowData.Data().Count());
    const WorkSameMove1Master& task = FindTask(tables, setupData.TaskId());
    const WorkSameMove1SpritePatternMaster* picture = DrawPicture(tables, task);
    const WorkSameMove1PatternMaster* target = DrawTarget(tables, task);
    if (!picture || !target) throw Platform::InvalidOperationException(tables.tasksName + " task " + std::to_string(task.TaskId()) + ": nothing to draw");

    std::vector<const WorkSameMove1PatternMaster*> motions = DrawDistractors(tables, *target, task.ChoiceCount() - 2);
    motions.push_back(target);
    motions.push_back(target);
    Sorvel::EnumerableExtensionMethods::Shuffle(motions);
    Platform::Task<> board = m_board.SetupAsync(this, setupData.WorkMixScene(), m_spriteButtonSource.Get(), m_maxColumnRowData.Data(),
                                                m_layoutSpacing, picture, std::move(motions), target);
    co_await board;
    setupData.SetRowTitle({});
}

Platform::Task<> SameMove3Controller::OnAfterPlayInAsync() {
    m_board.StartMotions();
    co_return;
}

}  // namespace MyProject::SameMove::SameMove3
