/*
 * Draws a similar-kana row and gives the connect core its picture, the correct name and a wrong
 * spelling of it.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect2/SimilarCharacterSelect2Controller.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarCharacterSelect2Controller, SimilarCharacterSelect2Controller);

Platform::Task<> SimilarCharacterSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(setupData);
    const CommonSpriteMaster& picture = UsedSimilarCharacterManager::Picture(row);
    // Kept for the CorrectName accessor; the core gets the name straight from the row.
    m_correctName = row.CorrectName();
    // With all set, the wrong name swaps the kana wherever it stands: ABA with look-alike C
    // becomes CBC. A name that lacked the kana would come out equal to the correct one, so the
    // rows must hold it.
    return m_coreController->SetupAsync(setupData, &picture, nullptr, row.CorrectName(),
                                        SimilarNames::Replace(row.CorrectName(), row.SimilarCharacter1(), row.SimilarCharacter2(), true));
}

}  // namespace MyProject
