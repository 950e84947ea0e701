/*
 * Draws a task, picks the right picture from its group and passes it, with a mixed list of cards,
 * to the core controller that runs the board. The number of distractors is what the right pictures
 * leave free of the total.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite3/SelectWantedSprite3Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectWantedSprite3 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite3Controller, SelectWantedSprite3Controller);

// One row of cards fits four.
SelectWantedSprite::Needs SelectWantedSprite3Controller::Needs() { return {.leastTotal = 2, .mostTotal = 4, .readsCorrectCounts = true}; }

Platform::Task<> SelectWantedSprite3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    // Copied because the reference may not outlive the first suspension, while the title still
    // needs data after it.
    const WorkMixPatternSetupData data = setupData;
    // A total of 4 with a rightCount of 1 asks DrawMix below for 3 distractors; a rightCount of 4
    // asks for 0.
    const WantedTask task = DrawTask(data, Needs());
    const WantedSpriteMaster& right = PickOne(task.group, task.groupId, "picture");
    // With as many right pictures as places the list holds only the right card.
    const Pictures shown = DrawMix(task.group, right, {task.total - task.rightCount, Sorvel::RandomUtils::Range(2, std::max(task.total - 1, 3))});
    // A vector of derived pointers does not convert to one of base pointers, so the elements are
    // converted one by one, in the same order.
    std::vector<const ILoadableSprite*> list(shown.begin(), shown.end());
    co_await m_coreController->SetupAsync(data, &right, std::move(list));
    data.SetRowTitle({});
}

}  // namespace MyProject::SelectWantedSprite3
