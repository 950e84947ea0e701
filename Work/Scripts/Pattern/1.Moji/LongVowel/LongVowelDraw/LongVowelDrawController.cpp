/*
 * Picks a picture whose name has a long vowel and gives the fill core the right kana to draw, with
 * the right and the wrong kana in random order as samples.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelDraw/LongVowelDrawController.h"

#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelDrawController, LongVowelDrawController);

Platform::Task<> LongVowelDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonSpriteMaster& picture = PickPicture(setupData);
    auto [index, character, longVowelCharacter] = picture.GetLongVowelData();
    // The right kana is copied, not moved, because it is needed again as the answer in the call
    // below.
    std::vector<std::string> samples{character, std::move(longVowelCharacter)};
    Sorvel::EnumerableExtensionMethods::Shuffle(samples);
    return m_coreController->SetupAsync(setupData, std::move(character), std::move(samples), &picture);
}

}  // namespace MyProject
