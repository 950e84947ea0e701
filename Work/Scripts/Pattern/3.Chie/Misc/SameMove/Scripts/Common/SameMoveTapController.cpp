/*
 * Deals the motions of a tap board. The subclass's Draws() picks one of two mixes, SetupAsync
 * draws the rows and passes the shuffled list to m_board, and OnAfterPlayInAsync starts the
 * motions afterwards, so setup has to come first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveTapController.h"

#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"

namespace MyProject::SameMove {

Platform::Task<> TapController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const Contrast draws = Draws();
    // The cell count of the layout area is the upper limit Check puts on ChoiceCount.
    const Tables tables = LoadTables(setupData, draws, m_maxColumnRowData.Data().Count());
    const WorkSameMove1Master& task = FindTask(tables, setupData.TaskId());
    const WorkSameMove1SpritePatternMaster* picture = DrawPicture(tables, task);
    const WorkSameMove1PatternMaster* target = DrawTarget(tables, task);
    // The contrast is chosen relative to the target, so the target is drawn first and a null one
    // skips this step.
    const WorkSameMove1PatternMaster* contrast = target && draws == Contrast::OneOther ? DrawContrast(tables, task, *target) : nullptr;
    if (!picture || !target || (draws == Contrast::OneOther && !contrast))
        throw Platform::InvalidOperationException(tables.tasksName + " task " + std::to_string(task.TaskId()) + ": nothing to draw");

    // One odd motion among copies of another, or two alike among others all different.
    std::vector<const WorkSameMove1PatternMaster*> motions;
    if (draws == Contrast::OneOther) {
        // A ChoiceCount of 6 gives five pointers to the contrast row and one to the target.
        motions.assign(static_cast<size_t>(task.ChoiceCount() - 1), contrast);
        motions.push_back(target);
    } else {
        // A ChoiceCount of 6 gives four distinct distractors and the target twice.
        motions = DrawDistractors(tables, *target, task.ChoiceCount() - 2);
        motions.push_back(target);
        motions.push_back(target);
    }
    // Without the shuffle the target would always sit last.
    Sorvel::EnumerableExtensionMethods::Shuffle(motions);
    Platform::Task<> board = m_board.SetupAsync(this, setupData.WorkMixScene(), m_spriteButtonSource.Get(), m_maxColumnRowData.Data(),
                                                m_layoutSpacing, picture, std::move(motions), target);
    co_await board;
    setupData.SetRowTitle({});
}

Platform::Task<> TapController::OnAfterPlayInAsync() {
    m_board.StartMotions();
    co_return;
}

}  // namespace MyProject::SameMove
