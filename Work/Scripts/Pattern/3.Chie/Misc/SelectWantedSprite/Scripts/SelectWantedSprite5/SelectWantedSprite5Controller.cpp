#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite5/SelectWantedSprite5Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Master/Generated/Scripts/Runtime/WorkSelectWantedSpriteMasters.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::SelectWantedSprite5 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite5Controller, SelectWantedSprite5Controller);

SelectWantedSprite::Needs SelectWantedSprite5Controller::Needs() { return {.leastTotal = 2, .mostTotal = 8, .readsCorrectCounts = true}; }

Platform::Task<> SelectWantedSprite5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    const WorkMixPatternSetupData data = setupData;
    const WorkSelectWantedSprite2Master& row = TaskRow(data, Needs());
    const std::string groupId = UsedWantedSpriteGroupIds::Get(row.WantedSpriteGroupIds());
    const int total = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    const int rightCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    const Pictures group = Group(groupId);
    const WantedSpriteMaster& right = PickOne(group, groupId, "picture");
    // Look-alikes are not capped by the distractors wanted; a short list gives a smaller board.
    const Pictures others = DrawMix(group, right, {.distractors = total - rightCount,
                                                   .lookAlikes = Sorvel::RandomUtils::Range(2, std::max(total - 1, 3)),
                                                   .lookAlikesUncapped = true,
                                                   .withRight = false});
    // Named before the await: a temporary of a conditional inside a co_await argument is destroyed twice.
    std::vector<const ILoadableSprite*> pool(others.begin(), others.end());
    const WorkRowTitle& title = data.Row().Title();
    std::string text = title.text;
    std::string voice = title.voices.empty() ? std::string() : title.voices.front();
    co_await m_coreController->SetupAsync(data, &right, std::move(pool), total, std::move(text), std::move(voice));
}

}  // namespace MyProject::SelectWantedSprite5
