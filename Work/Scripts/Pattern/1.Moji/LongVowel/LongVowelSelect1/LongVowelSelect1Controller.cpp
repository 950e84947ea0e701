/*
 * Picks a long vowel picture and hands the drag core the place of the open kana, the right kana
 * and the wrong one.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelSelect1/LongVowelSelect1Controller.h"

#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSelect1Controller, LongVowelSelect1Controller);

Platform::Task<> LongVowelSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonSpriteMaster& picture = PickPicture(setupData);
    // The table check lets through only pictures whose two forms are equally long and differ, so
    // there is a kana to leave open.
    auto [index, character, longVowelCharacter] = picture.GetLongVowelData();
    return m_coreController->SetupAsync(setupData, &picture, index, std::move(character), std::move(longVowelCharacter));
}

}  // namespace MyProject
