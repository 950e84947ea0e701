/*
 * Sets up one task by picking a picture through the shared base and handing the core its two
 * written forms, both read in the script that the pick reports.
 */
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterSelect2/SmallCharacterSelect2Controller.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SmallCharacterSelect2 {

PLATFORM_REGISTER_COMPONENT(SmallCharacterSelect2Controller, SmallCharacterSelect2Controller);

Platform::Task<> SmallCharacterSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    bool isKatakana = false;
    const CommonSpriteMaster& picture = PickPicture(setupData, isKatakana);
    // The core's task is returned without an await, so this function keeps no coroutine frame of
    // its own.
    return m_coreController->SetupAsync(setupData, &picture, nullptr, picture.GetName(isKatakana), picture.GetSmallCharacterName(isKatakana));
}

}  // namespace MyProject::SmallCharacterSelect2
