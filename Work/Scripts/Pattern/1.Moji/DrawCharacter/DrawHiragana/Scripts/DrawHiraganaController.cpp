/*
 * Maps the task id to a hiragana and lets the shared core controller run the writing task.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawHiragana/Scripts/DrawHiraganaController.h"

#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawHiraganaController, DrawHiraganaController);

Platform::Task<> DrawHiraganaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The task id is used unchanged as the hiragana's number: task 3 asks for number 3.
    return m_coreController->SetupKanaTaskAsync(setupData, HiraganaUtils::GetHiraganaByNumber(setupData.TaskId()));
}

}  // namespace MyProject
