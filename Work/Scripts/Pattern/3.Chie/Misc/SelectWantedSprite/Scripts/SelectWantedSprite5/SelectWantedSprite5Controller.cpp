#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite5/SelectWantedSprite5Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::SelectWantedSprite5 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite5Controller, SelectWantedSprite5Controller);

SelectWantedSprite::Needs SelectWantedSprite5Controller::Needs() { return {.leastTotal = 2, .mostTotal = 8, .readsCorrectCounts = true}; }

Platform::Task<> SelectWantedSprite5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    const WorkMixPatternSetupData data = setupData;
    const Board board = DrawNewBoard([&] {
        Board drawn;
        drawn.task = DrawTask(data, Needs());
        const WantedTask& task = drawn.task;
        drawn.right = &PickOne(task.group, task.groupId, "picture");
        // Look-alikes are not capped by the distractors wanted; a short list gives a smaller board.
        const Pictures others = DrawMix(task.group, *drawn.right, {.distractors = task.total - task.rightCount,
                                                              .lookAlikes = Sorvel::RandomUtils::Range(2, std::max(task.total - 1, 3)),
                                                              .lookAlikesUncapped = true,
                                                              .withRight = false});
        // The core shows total - 2 of them beside the pair: drawn here, so the board is known to be new.
        drawn.shown = Sorvel::EnumerableExtensionMethods::RandomElements(others, task.total - 2);
        return drawn;
    });
    const int total = board.task.total;
    // Named before the await: a temporary of a conditional inside a co_await argument is destroyed twice.
    std::vector<const ILoadableSprite*> pool(board.shown.begin(), board.shown.end());
    const WorkRowTitle& title = data.Row().Title();
    std::string text = title.text;
    std::string voice = title.voices.empty() ? std::string() : title.voices.front();
    co_await m_coreController->SetupAsync(data, board.right, std::move(pool), total, std::move(text), std::move(voice));
}

}  // namespace MyProject::SelectWantedSprite5
