/*
 * Looks up the kana numbered by the task id, sets the row's title and passes the kana to the
 * sample tracing core, whose task it returns.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenTraceSample/DakutenHandakutenTraceSampleController.h"

#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenTraceSample {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenTraceSampleController, DakutenHandakutenTraceSampleController);

// Not a coroutine itself: the lookup and the title are done before the core's setup is called, and
// a failed lookup throws straight to the caller.
Platform::Task<> DakutenHandakutenTraceSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::NumberedRow(setupData.TaskId(), setupData.Row().Id() + ": ");
    // Chosen by script alone, so が and ぱ share the "hiragana" title.
    setupData.SetRowTitle(row.IsKatakana() ? "katakana" : "hiragana", {});
    return m_coreController->SetupAsync(setupData, row.Character(), nullptr, false);
}

}  // namespace MyProject::DakutenHandakutenTraceSample
