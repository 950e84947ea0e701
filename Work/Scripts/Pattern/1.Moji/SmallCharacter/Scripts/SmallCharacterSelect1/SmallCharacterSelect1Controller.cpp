/*
 * Sets up one task by picking a picture through the shared base and handing the core the place
 * where the name and its small-character form differ, with the kana of each form there.
 */
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterSelect1/SmallCharacterSelect1Controller.h"

#include <string>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SmallCharacterSelect1 {

PLATFORM_REGISTER_COMPONENT(SmallCharacterSelect1Controller, SmallCharacterSelect1Controller);

Platform::Task<> SmallCharacterSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    bool isKatakana = false;
    // The pick also fills isKatakana, so it must run before the name data is read in that script.
    const CommonSpriteMaster& picture = PickPicture(setupData, isKatakana);
    auto [index, character, smallCharacter] = picture.GetSmallCharacterData(isKatakana);
    return m_coreController->SetupAsync(setupData, &picture, index, std::move(character), std::move(smallCharacter));
}

}  // namespace MyProject::SmallCharacterSelect1
