/*
 * Prepares a fill-in-the-gap task and hands it to the drag core. The row's name limit and the task
 * id select a kana record, a pair is drawn from it, and a picture is picked whose name contains
 * the pair's answer. The gap's position, the answer and the other kana then go to the core, whose
 * task is returned directly.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect2/DakutenHandakutenSelect2Controller.h"

#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenSelect2 {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenSelect2Controller, DakutenHandakutenSelect2Controller);

Platform::Task<> DakutenHandakutenSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxNameLength = setupData.Row().Int("max_name_length");
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::NumberedTask(setupData, maxNameLength);
    DakutenHandakutenPictures::Pair pair = DakutenHandakutenPictures::DrawPair(row);
    // The same length limit and script are used here as for the kana above, so the choice of kana
    // and the choice of picture agree.
    const CommonSpriteMaster& picture = DakutenHandakutenPictures::Pick(pair.answer, row.IsKatakana(), maxNameLength);
    // Must be worked out before pair.answer is moved into the core's call below. The name is read
    // in the script used for the pick, or the answer might not be found in it.
    const int hideIndex = MasterText::IndexOf(picture.GetName(row.IsKatakana()), pair.answer);
    return m_coreController->SetupAsync(setupData, &picture, hideIndex, std::move(pair.answer), std::move(pair.other));
}

}  // namespace MyProject::DakutenHandakutenSelect2
