#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenDrawSample/DakutenHandakutenDrawSampleController.h"

#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenDrawSample {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenDrawSampleController, DakutenHandakutenDrawSampleController);

Platform::Task<> DakutenHandakutenDrawSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::NumberedRow(setupData.TaskId(), setupData.Row().Id() + ": ");
    // The core's kana task: the row's title with the kana, and the writing told apart from every plain
    // kana of the script, its own plain kana among them, so a kana written without its mark is refused.
    return m_coreController->SetupKanaTaskAsync(setupData, row.Character());
}

}  // namespace MyProject::DakutenHandakutenDrawSample
