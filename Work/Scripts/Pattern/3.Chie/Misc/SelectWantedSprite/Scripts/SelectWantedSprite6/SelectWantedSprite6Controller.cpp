#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite6/SelectWantedSprite6Controller.h"

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectWantedSprite6 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite6Controller, SelectWantedSprite6Controller);

// The board's areas hold two to nine places a side.
SelectWantedSprite::Needs SelectWantedSprite6Controller::Needs() { return {.leastTotal = 2, .mostTotal = 9, .spareRow = true}; }

Platform::Task<> SelectWantedSprite6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    const WorkMixPatternSetupData data = setupData;
    const WantedTask task = DrawTask(data, Needs());
    // Exclusions are not read here: the changed picture only has to differ from the one it replaces.
    const SpotRows rows = DrawSpotRows(task.group, task.groupId, task.total);
    co_await m_coreController->SetupAsync(data, task.total, rows.correctIndex, rows.left, rows.right, 1.0f, 1.0f);
}

}  // namespace MyProject::SelectWantedSprite6
