/*
 * Picks a long vowel picture and gives the connect core its two written forms.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelSelect2/LongVowelSelect2Controller.h"

#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSelect2Controller, LongVowelSelect2Controller);

Platform::Task<> LongVowelSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonSpriteMaster& picture = PickPicture(setupData);
    // The right name goes before the long vowel form. The two are known to differ from the table
    // check, so the words on offer cannot be the same.
    return m_coreController->SetupAsync(setupData, &picture, nullptr, picture.Name(), picture.LongVowelName());
}

}  // namespace MyProject
