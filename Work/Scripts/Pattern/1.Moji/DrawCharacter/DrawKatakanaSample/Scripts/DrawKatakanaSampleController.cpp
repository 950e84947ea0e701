/*
 * Maps the task id to a katakana and lets the shared core controller run the writing task.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawKatakanaSample/Scripts/DrawKatakanaSampleController.h"

#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawKatakanaSampleController, DrawKatakanaSampleController);

Platform::Task<> DrawKatakanaSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The task id is used unchanged as the katakana's number: task 3 asks for number 3.
    return m_coreController->SetupKanaTaskAsync(setupData, KatakanaUtils::GetKatakanaByNumber(setupData.TaskId()));
}

}  // namespace MyProject
