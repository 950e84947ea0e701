/*
 * Draws a similar-kana row and hands the writing core its picture, the kana to write and two
 * shuffled samples. Nothing is kept in this controller; the core does the rest.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterDraw/SimilarCharacterDrawController.h"

#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarCharacterDrawController, SimilarCharacterDrawController);

// A plain function, not a coroutine: a MasterDataException from the draw leaves the call itself,
// and the returned task is the core's own.
Platform::Task<> SimilarCharacterDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(setupData);
    const CommonSpriteMaster& picture = UsedSimilarCharacterManager::Picture(row);
    std::vector<std::string> samples{row.SimilarCharacter1(), row.SimilarCharacter2()};
    // The shuffle is harmless to the answer because the kana to write goes to the core as an
    // argument of its own, apart from the samples.
    Sorvel::EnumerableExtensionMethods::Shuffle(samples);
    return m_coreController->SetupAsync(setupData, row.SimilarCharacter1(), std::move(samples), &picture);
}

}  // namespace MyProject
