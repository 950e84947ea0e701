/*
 * Draws a similar-kana row and gives the drag core its picture, the place of the open character
 * and the two kana.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect3/SimilarCharacterSelect3Controller.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarCharacterSelect3Controller, SimilarCharacterSelect3Controller);

Platform::Task<> SimilarCharacterSelect3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(setupData);
    const CommonSpriteMaster& picture = UsedSimilarCharacterManager::Picture(row);
    // The place counts characters from 0, so a kana that first appears as the third character
    // gives 2; later repeats are not reported. The right kana goes before its look-alike, and
    // nothing is shuffled here.
    return m_coreController->SetupAsync(setupData, &picture, SimilarNames::IndexOf(row.CorrectName(), row.SimilarCharacter1()), row.SimilarCharacter1(),
                                        row.SimilarCharacter2());
}

}  // namespace MyProject
