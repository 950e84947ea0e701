#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/SameMove1/SameMove1Controller.h"

#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"

namespace MyProject::SameMove::SameMove1 {

PLATFORM_REGISTER_COMPONENT(SameMove1Controller, SameMove1Controller);

Platform::Task<> SameMove1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const Tables tables = LoadTables(setupData, Contrast::OneOther, m_maxColumnRowData.Data().Count());
    const WorkSameMove1Master& task = FindTask(tables, setupData.TaskId());
    const WorkSameMove1SpritePatternMaster* picture = DrawPicture(tables, task);
    const WorkSameMove1PatternMaster* target = DrawTarget(tables, task);
    const WorkSameMove1PatternMaster* contrast = target ? DrawContrast(tables, task, *target) : nullptr;
    if (!picture || !target || !contrast) throw Platform::InvalidOperationException(tables.tasksName + " task " + std::to_string(task.TaskId()) + ": nothing to draw");

    std::vector<const WorkSameMove1PatternMaster*> motions(static_cast<size_t>(task.ChoiceCount() - 1), contrast);
    motions.push_back(target);
    Sorvel::EnumerableExtensionMethods::Shuffle(motions);
    Platform::Task<> board = m_board.SetupAsync(this, setupData.WorkMixScene(), m_spriteButtonSource.Get(), m_maxColumnRowData.Data(),
                                                m_layoutSpacing, picture, std::move(motions), target);
    co_await board;
    setupData.SetRowTitle({});
}

Platform::Task<> SameMove1Controller::OnAfterPlayInAsync() {
    m_board.StartMotions();
    co_return;
}

}  // namespace MyProject::SameMove::SameMove1
