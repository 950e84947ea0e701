/*
 * Draws a task, a right picture from its group and a mix of pictures around it, then hands them to
 * the core controller that runs the board. The three draws sit in one lambda given to
 * DrawNewBoard, so they always belong together. The title is set last, once the core's setup has
 * finished.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite2/SelectWantedSprite2Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectPatternRabbit1 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite2Controller, SelectWantedSprite2Controller);

SelectWantedSprite::Needs SelectWantedSprite2Controller::Needs() { return {.leastTotal = 1, .mostTotal = 8}; }

Platform::Task<> SelectWantedSprite2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    // A copy in the coroutine frame: the caller's object may be gone after the await, and data is
    // used again for the title.
    const WorkMixPatternSetupData data = setupData;
    const Board board = DrawNewBoard([&] {
        Board drawn;
        drawn.task = DrawTask(data, Needs());
        drawn.right = &PickOne(drawn.task.group, drawn.task.groupId, "picture");
        const int distractors = drawn.task.total - 1;
        // A total of 1 leaves 0 distractors; max(0, 4) still gives an upper bound of 4, so the
        // range never ends below its start of 2.
        drawn.shown = DrawMix(drawn.task.group, *drawn.right, {distractors, Sorvel::RandomUtils::Range(2, std::max(distractors, 4))});
        return drawn;
    });
    std::vector<const ILoadableSprite*> list(board.shown.begin(), board.shown.end());
    co_await m_coreController->SetupAsync(data, board.right, std::move(list));
    data.SetRowTitle({});
}

}  // namespace MyProject::SelectPatternRabbit1
