/*
 * Builds a writing question from a review row: a kana row is drawn, then the answer from its pair,
 * then a picture for that answer, and the core gets all three. The steps depend on each other in
 * that order.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenDraw/DakutenHandakutenDrawController.h"

#include <utility>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenDraw {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenDrawController, DakutenHandakutenDrawController);

Platform::Task<> DakutenHandakutenDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // One limit serves both the row check and the pick, so the pick searches under the condition
    // that was checked.
    const int maxNameLength = setupData.Row().Int("max_name_length");
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::ReviewKana(m_table, setupData, maxNameLength);
    DakutenHandakutenPictures::Pair pair = DakutenHandakutenPictures::DrawPair(row);
    const CommonSpriteMaster& picture = DakutenHandakutenPictures::Pick(pair.answer, row.IsKatakana(), maxNameLength);
    // Copied before the next line moves the list away; afterwards Pair() could no longer be filled
    // from it.
    m_pair = pair.shuffled;
    return m_coreController->SetupAsync(setupData, std::move(pair.answer), std::move(pair.shuffled), &picture);
}

}  // namespace MyProject::DakutenHandakutenDraw
